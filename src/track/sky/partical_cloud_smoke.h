// One puff of the mist below the road: placed, played, hidden, and placed again.
#pragma once

#include "engine/scene/behaviour.h"
#include "track/theme/switch_materials.h"

namespace lumora {

class ParticalCloudSmokeManager;
class ParticleSystem;

class ParticalCloudSmoke : public Component {
 public:
  void Describe(Fields& f) override;
  void Init(Vec3 position, float heading, ParticalCloudSmokeManager& manager);
  void ReloadTheme() { switches_.Reload(*object()); }

  Ref<ParticleSystem> _partical;
  float OffsetCheat = 0.5f;  // Seconds that it stays after the particle system's duration.
  float TimeStartMin = 0.5f, TimeStartMax = 1;

 private:
  static Routine Play(Ref<ParticalCloudSmoke> puff, float delay, float duration);

  RoutineHandle _currentCoroutine;
  Ref<ParticalCloudSmokeManager> _particalCloudSmokeManager;
  MaterialSwitches switches_;
};

}  // namespace lumora
