// Game time, which the time scale slows or stops, and real time, which it does not. In seconds.
#pragma once

#include <cstdint>

namespace lumora {

class Time {
 public:
  // Inside a physics step these two speak of the step; otherwise of the frame.
  static float delta() { return stepping_ ? step_ : delta_; }
  static double now() { return stepping_ ? stepNow_ : now_; }
  static float realDelta() { return realDelta_; }
  static double realNow() { return realNow_; }
  static int64_t frame() { return frame_; }

  static float scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }
  // The length of a physics step, in game time.
  static float step() { return step_; }
  static void SetStep(float seconds);
  static bool inStep() { return stepping_; }
  // How far the frame has run past the last physics step, from 0 to 1 of a step.
  static float stepFraction();

  // For the frame loop: a new frame, then steps for as long as TakeStep says that one is due.
  static void BeginFrame(double realSeconds);
  static bool TakeStep();

 private:
  static inline double now_ = 0, realNow_ = 0, stepNow_ = 0;
  static inline float delta_ = 0, realDelta_ = 0, scale_ = 1, step_ = 0.02f;
  static inline int64_t frame_ = 0;
  static inline bool stepping_ = false;
};

}  // namespace lumora
