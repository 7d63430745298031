// A column of light that rises round the runner and leaves another character in its place.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class MeshRenderer;
class ParticleSystem;

class EffectTeleport : public Behaviour {
 public:
  static inline Ref<EffectTeleport> _this;

  void Describe(Fields& f) override;
  // Cancels the one that is under way.
  void StartEffect(int index);
  bool IsEffectDoing() const { return isEffectDoing; }
  void UpdateOpacity(float value);

 private:
  void Awake() override { _this = this; }
  void OnStart() override;
  Routine Teleport(int index);
  void FadeOpacity(float from, float to, float seconds);

  Ref<Object> Effect;
  Ref<MeshRenderer> Gragphic;
  float TimeModelAppear = 1, TimeModelDisAppear = 1;
  float TimeMoveIn = 1, TimeMoveOut = 1;
  float DistanceMoveOut = 30;
  float TimeChangeCharacter = 3;
  std::vector<Ref<ParticleSystem>> _listPartical;
  RoutineHandle _currentCoroutine;
  bool isEffectDoing = false;
};

}  // namespace lumora
