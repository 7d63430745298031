// The fading in, pulsing and fading out that relic icons and badges share, one step for each call.
#pragma once

#include <algorithm>

namespace lumora::notice_fade {

inline constexpr float kStep = 0.1f;

// These two answer whether the fade is over.
inline bool In(float& alpha) { return (alpha = std::min(alpha + kStep, 1.f)) == 1; }
inline bool Out(float& alpha) { return (alpha = std::max(alpha - kStep, 0.f)) == 0; }

// Between `floor` and 1, turning at each.
inline void Pulse(float& alpha, bool& falling, float step, float floor) {
  alpha = std::clamp(alpha + (falling ? -step : step), floor, 1.f);
  if (alpha == (falling ? floor : 1)) falling = !falling;
}

}  // namespace lumora::notice_fade
