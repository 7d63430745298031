// The arc of a jump, from which gaps, hurdles and coins in the air are placed.
#pragma once

#include <cmath>

namespace lumora::bake {

// What every course gives the runner.
inline constexpr float kLongJumpForce = 1200;
inline constexpr float kLongJumpGravity = 3000;
inline constexpr float kShortJumpForce = 800;
inline constexpr float kShortJumpGravity = 3500;
inline constexpr float kLandingPushForce = 200;

// What the scene gives it. A force acts on the runner's mass of 1 for one step.
inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kWorldGravity = 35;
inline constexpr float kRunnerHalfWidth = 0.4f;

// The runner rises against the world's gravity alone and falls with the extra gravity added.
class Flight {
 public:
  Flight(float force, float extraGravity)
      : launch_((force - kWorldGravity / 2) * kPhysicsStep),
        fall_(kWorldGravity + extraGravity * kPhysicsStep) {}

  float riseTime() const { return launch_ / kWorldGravity; }
  float peak() const { return launch_ * riseTime() / 2; }
  // How far the feet are above the take-off.
  float Height(float time) const {
    const float fromPeak = time - riseTime();
    return peak() - (fromPeak < 0 ? kWorldGravity : fall_) * fromPeak * fromPeak / 2;
  }
  // When the feet come down through `height`, which is below the peak.
  float TimeTo(float height) const { return riseTime() + std::sqrt(2 * (peak() - height) / fall_); }

 private:
  float launch_;
  float fall_;
};

}  // namespace lumora::bake
