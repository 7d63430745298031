// Finds the best way through the next few seconds of course, in presses that a person could make.
#pragma once

#include "engine/input/input.h"

namespace lumora::autopilot {

// No press, and no pause between two, is shorter. In game time.
inline constexpr float kBeatSeconds = 0.1f;

// How the best way begins: so many beats of nothing, then a side held for so many.
struct Move {
  int waitBeats = 0;
  SteerSide side = SteerSide::None;
  int holdBeats = 0;
};

// For a runner that is not being steered now.
Move PlanMove(bool collects);

}  // namespace lumora::autopilot
