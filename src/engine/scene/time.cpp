#include "engine/scene/time.h"

#include <algorithm>

namespace lumora {
namespace {

// After a hitch the game loses time instead of leaping ahead of the player.
constexpr double kLongestFrame = 0.1;
constexpr float kShortestStep = 0.001f;

}  // namespace

void Time::SetStep(float seconds) { step_ = std::max(seconds, kShortestStep); }

float Time::stepFraction() { return std::clamp(float(now_ - stepNow_) / step_, 0.f, 1.f); }

void Time::BeginFrame(double realSeconds) {
  ++frame_;
  realDelta_ = float(realSeconds);
  realNow_ += realSeconds;
  delta_ = float(std::min(realSeconds, kLongestFrame)) * scale_;
  now_ += delta_;
}

bool Time::TakeStep() {
  stepping_ = scale_ > 0 && stepNow_ + step_ <= now_;
  if (stepping_) stepNow_ += step_;
  return stepping_;
}

}  // namespace lumora
