// Turns what the window system reports into touches and into pause and quit notices.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace lumora::input {

// What a mouse or a keyboard did, before it is made into touches.
struct DeskEvent {
  enum class Kind { Move, Button, Wheel, Key, Text };

  Kind kind = Kind::Move;
  Vec2 position{0};   // Pixels from the bottom left.
  bool down = false;  // Of the primary button or the key.
  float wheel = 0;
  char key = 0;  // See keys.h.
  std::string text;
};

// For a tool that lies over the game: it sees each event first, and answers true to keep it.
inline std::function<bool(const DeskEvent&)> intercept;

// Once a frame, with a window open. The mouse is finger 0; the arrow keys, A and D steer. SDL
// reports SIGINT and SIGTERM as it does the closing of the window.
void PumpEvents();

}  // namespace lumora::input
