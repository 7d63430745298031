// One coin. Once touched it flies into the runner and is eaten.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class GroupCoinObstacle;
class SphereCollider;

class CoinObstacle : public Behaviour {
 public:
  enum class State { Idle = -1, Placed, Flying };

  void Describe(Fields& f) override;
  // Makes it idle, ending any flight.
  void Init();
  void Config(Vec3 position, float radius, Ref<GroupCoinObstacle> fromGroupCoin, int indexSegment,
              bool isEnableTrickShotGold, int index);
  // The runner's touch.
  void OnCoinMagnus();
  void Turn(float degrees) { _model->SetLocalRotation(AngleAxis(degrees, kUp)); }
  State GetState() const { return _state; }

  Ref<GroupCoinObstacle> FromGroupCoin;
  int _currentIndexSegment = 0;  // its road's spawn index

 private:
  Routine Fly();
  // The quick snap of a coin that was run into, and the chase of one that the magnet drew.
  Routine PlayAnimMagnus(Ref<Object> runner);
  Routine PlayAnimMagnusItems(Ref<Object> runner);

  float SpeedMagnus = 30;
  float SpeedAdd = 2;
  Ref<SphereCollider> MagnusColide;
  Ref<Object> _model;
  bool IsEnableTrickShotGold = false;
  int _index = 0;
  State _state = State::Idle;
  float CurrentSpeed = 0;
  RoutineHandle flight_;
};

}  // namespace lumora
