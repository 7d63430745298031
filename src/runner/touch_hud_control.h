// Reads sideways drags as a scroll value that coasts to a stop after the finger lifts.
#pragma once

#include "runner/camera_control.h"

namespace lumora {

class TouchHudControl : public Behaviour {
 public:
  static inline Ref<TouchHudControl> Instance;

  CameraControl::TouchState _touchState = CameraControl::TouchState::TOUCH_NONE;
  CameraControl::DirectionScroll _directionScroll = CameraControl::DirectionScroll::SCROLL_NONE;
  float _offsetDragX = 0;  // This frame's, in pixels.
  float _touchDragX = 0;
  float _offsetMove = 0;

 private:
  void Awake() override { Instance = this; }
  void LateUpdate() override;
};

}  // namespace lumora
