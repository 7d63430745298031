// One segment of a course: how the runner moves along it, and the roads that it hands out.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace lumora {

class Fields;
class RoadModel;

struct SegConfig {
  void Describe(Fields& f);

  // Starts over, with a new order when the order is random.
  void Init();
  // Empty once `RoadTake` roads have been handed out.
  Ref<RoadModel> GetNextSpawnRoad(bool increaseIndex);
  void SetCurrentIndexRoadTake(int index) { _currentIndex = index; }
  int GetCurrentIndexRoadTake() const { return _currentIndex; }

  std::string name;
  int _indexArea = 0;
  float AccelerationSpeed = 3.5f;
  float AccelerationSpeedMoveOnAir = 14;
  float AccelerationSpeedOnAir = 1500;
  float AccelerationSpeedOnAirMax = 40;
  float SpeedMove = 20;
  float MultiplyOnAirSpeed = 1;
  float MultiplyOnAirShortJumpSpeed = 1;
  float JumpForce = 1200;
  float JumpForceShortJump = 1100;
  float JumpPushForce = 50;
  float ForceGravity = 3000;
  float ForceGravityShortJump = 3500;
  float ForceSpeedWhenToGround = 800;
  float TimeOnAirBeforeDie = 4;
  int RoadTake = 3;
  bool IsTakeRandomRoad = true;
  std::vector<Ref<RoadModel>> _listRoadTake;
  int _currentIndex = 0;
  std::vector<int> _indexRoadTake;
};

}  // namespace lumora
