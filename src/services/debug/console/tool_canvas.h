// Joins Dear ImGui to the engine: the window's events go in, and its triangles come out over the
// game's picture. There can be one at a time.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/input/window_events.h"

namespace lumora {

class DrawList;
class Texture;

class ToolCanvas {
 public:
  ToolCanvas();
  ~ToolCanvas();

  // Answers whether the event was meant for a tool window rather than for the game.
  bool Offer(const input::DeskEvent& event);
  // Runs one frame of the widgets that `layOut` describes.
  void Frame(float seconds, const std::function<void()>& layOut);
  // Forgets what is held down, for when no more events will be offered.
  void LetGo();
  void Paint(DrawList& list) const;

 private:
  void LoadFont(const std::string& file);
  void FeedEvents();

  std::unique_ptr<Texture> font_;
  std::deque<input::DeskEvent> events_;
  bool holdsButton_ = false;
};

}  // namespace lumora
