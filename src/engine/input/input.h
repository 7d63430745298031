// The player's fingers, frame by frame. A window or a script feeds them in; the game only reads.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace lumora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};       // Pixels from the bottom left of the picture.
  Vec2 delta{0};          // Movement since the previous frame.
  bool steering = false;  // Stands for a steering key, so it never presses a control.

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class SteerSide { None, Left, Right };

namespace input {

// The fingers of this frame, oldest first. A finger shows Began and Ended for one frame each.
std::span<const Touch> Touches();

// The oldest finger, read as a single pointer. The position outlasts the touch.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerReleased();

// Notches a scroll wheel turned this frame, positive away from the player.
float Wheel();
// Whether a key (keys.h) went down, or up, this frame. For design tools.
bool KeyPressed(char key);
bool KeyReleased(char key);

// Feeding. Changes wait for the next frame, and a finger goes through one phase a frame, so even
// the quickest tap is seen as a press and then a release. Finger ids are not negative.
void Press(int finger, Vec2 position);
void Move(int finger, Vec2 position);
void Release(int finger);
void TurnWheel(float notches, Vec2 position);
void PressKey(char key);
void ReleaseKey(char key);

// Holds the steering finger on one half of the screen, or lifts it.
void Steer(SteerSide side);

// Cancels every finger, as when the app loses the screen.
void CancelAll();

// Applies what was fed. The frame loop calls it first thing.
void BeginFrame();

}  // namespace input
}  // namespace lumora
