/*
 * Each frame either adds the pointer's sideways movement to a running offset or lets that offset
 * decay, and the drag's state and direction are recorded alongside.
 */
#include "runner/touch_hud_control.h"

#include "engine/input/input.h"

namespace lumora {
namespace {

constexpr float kDeadBottomPixels = 200;
constexpr float kDragGain = 0.25f;
constexpr float kCoastDecay = 0.9f;  // Each frame.
constexpr float kRestingOffset = 3;

}  // namespace

LUMORA_COMPONENT(TouchHudControl);

void TouchHudControl::LateUpdate() {
  using enum CameraControl::TouchState;
  using enum CameraControl::DirectionScroll;
  const Vec2 pointer = input::PointerPosition();
  if (input::PointerPressed() && pointer.y > kDeadBottomPixels && _touchState != TOUCH_DRAG) {
    _touchState = TOUCH_DRAG;
    _directionScroll = SCROLL_NONE;
    // Starting from the press point makes the first frame's movement zero, so the offset does not
    // jump.
    _touchDragX = pointer.x;
  }
  if (_touchState == TOUCH_DRAG) {
    _offsetDragX = pointer.x - std::exchange(_touchDragX, pointer.x);
    _offsetMove += _offsetDragX * kDragGain;
    if (_offsetDragX != 0) _directionScroll = _offsetDragX < 0 ? SCROLL_LEFT : SCROLL_RIGHT;
    if (input::PointerReleased()) _touchState = TOUCH_UP;
  }
  if (_touchState != TOUCH_DRAG) {
    // Runs from the frame of release onwards. An offset of 10 goes to 9, then 8.1, and snaps to 0
    // once it is below 3.
    _offsetMove = std::abs(_offsetMove) < kRestingOffset ? 0 : _offsetMove * kCoastDecay;
  }
}

}  // namespace lumora
