/*
 * Hands out a segment's roads one by one. Init fixes the order as a list of indices into
 * `_listRoadTake`, and GetNextSpawnRoad walks that list with `_currentIndex`, so Init has to come
 * first.
 */
#include "track/segments/seg_config.h"

#include <numeric>

#include "core/tavik/random_num_object_in_list.h"
#include "track/roads/road_model.h"

namespace lumora {

void SegConfig::Describe(Fields& f) {
  f("name", name)("SpeedMove", SpeedMove)("AccelerationSpeed", AccelerationSpeed);
  f("AccelerationSpeedMoveOnAir", AccelerationSpeedMoveOnAir);
  f("AccelerationSpeedOnAir", AccelerationSpeedOnAir);
  f("AccelerationSpeedOnAirMax", AccelerationSpeedOnAirMax);
  f("MultiplyOnAirSpeed", MultiplyOnAirSpeed);
  f("MultiplyOnAirShortJumpSpeed", MultiplyOnAirShortJumpSpeed);
  f("JumpForce", JumpForce)("JumpForceShortJump", JumpForceShortJump);
  f("ForceGravity", ForceGravity)("ForceGravityShortJump", ForceGravityShortJump);
  f("JumpPushForce", JumpPushForce)("ForceSpeedWhenToGround", ForceSpeedWhenToGround);
  f("TimeOnAirBeforeDie", TimeOnAirBeforeDie);
  f("RoadTake", RoadTake)("IsTakeRandomRoad", IsTakeRandomRoad)("_listRoadTake", _listRoadTake);
}

void SegConfig::Init() {
  const int roads = int(_listRoadTake.size());
  LUMORA_ASSERT(RoadTake >= 0 && RoadTake <= roads);
  _currentIndex = 0;
  // The place is written to the listed road itself; a road listed twice keeps the later one.
  for (int i = 0; i < roads; ++i) _listRoadTake[i]->_indexInSegment = i;

  _indexRoadTake.resize(RoadTake);
  std::iota(_indexRoadTake.begin(), _indexRoadTake.end(), 0);
  if (!IsTakeRandomRoad) return;
  const RandomNumObjectInList shuffled(roads);
  // The shuffle covers all roads, not just the first `RoadTake`. With 3 of 5 to take, the indices
  // 0, 1, 2 might become 4, 0, 2.
  for (int& index : _indexRoadTake) index = shuffled.GetIndexValue(index);
}

// With `increaseIndex` false this is a peek, and the next call gives the same road.
Ref<RoadModel> SegConfig::GetNextSpawnRoad(bool increaseIndex) {
  if (_currentIndex >= RoadTake) return {};
  const Ref<RoadModel> road = _listRoadTake[_indexRoadTake.at(_currentIndex)];
  if (increaseIndex) ++_currentIndex;
  return road;
}

}  // namespace lumora
