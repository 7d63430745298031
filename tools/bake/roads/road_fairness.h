// Proves that a road can be run by someone who steers well short of the runner's best.
#pragma once

#include "bake/roads/road_layout.h"

namespace lumora::bake {

// Fails unless there is a way from the middle of the road's head to the middle of its tail, and
// every coin and pickup lies on such a way. Any two roads that pass can follow one another, and
// any of them can follow a revive road.
void CheckFairness(const RoadLayout& road, const Pace& pace, const Node& plan);

// Whether a runner that is never steered gets through.
bool RunsItself(const RoadLayout& road);

}  // namespace lumora::bake
