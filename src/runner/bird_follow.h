// The equipped pet's place beside the runner. The pet drifts about it, and the place itself lags
// in jumps and swoops back afterwards.
#pragma once

#include "collection/pets/pet_config_params.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class BirdFollow : public Behaviour {
 public:
  enum class StateChar {
    _None,
    _Run,
    _BeginJumpShort,
    _EndJumpShort,
    _BeginJumpLong,
    _EndJumpLong,
    _endGame,
  };

  // Replaces the pet with the one chosen now. The object is active exactly when there is one.
  void Respawn();
  void StarFollow(bool playrun);
  void SetCharState(StateChar statec);

  Ref<PetModel> _bird;
  PetConfigParams::PetConfig::TypePet _type = PetConfigParams::PetConfig::TypePet::Fly;
  StateChar _stateChar = StateChar::_None;

 private:
  void OnStart() override;
  void LateUpdate() override;
  bool InitModel(int index);
  void SetMove();
  Routine BirdComeback(float time);

  Vec3 _target{0};  // The pet's home spot.
  Vec3 _starJumpPosition{0};
  RoutineHandle birdComeBack;
  bool move = false;
};

}  // namespace lumora
