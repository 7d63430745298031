#include "track/sky/partical_cloud_smoke.h"

#include "engine/animation/particle_system.h"
#include "engine/base/random.h"
#include "track/sky/partical_cloud_smoke_manager.h"

namespace lumora {

LUMORA_COMPONENT(ParticalCloudSmoke);

void ParticalCloudSmoke::Describe(Fields& f) {
  f("_partical", _partical)("OffsetCheat", OffsetCheat);
  f("TimeStartMin", TimeStartMin)("TimeStartMax", TimeStartMax);
}

void ParticalCloudSmoke::Init(Vec3 position, float heading, ParticalCloudSmokeManager& manager) {
  _particalCloudSmokeManager = &manager;
  object()->SetPosition(position);
  const Vec3 angles = object()->eulerAngles();
  object()->SetEulerAngles({angles.x, heading, angles.z});
  _currentCoroutine.Stop();
  _currentCoroutine = manager.StartRoutine(
      Play(this, Random::Range(TimeStartMin, TimeStartMax), _partical->duration + OffsetCheat));
  ReloadTheme();
}

// It runs on the manager, because the puff is hidden for part of it, and so may outlive the puff.
Routine ParticalCloudSmoke::Play(Ref<ParticalCloudSmoke> puff, float delay, float duration) {
  co_await Seconds(delay);
  if (!puff) co_return;
  puff->object()->SetActive(true);
  puff->_partical->Play();
  co_await Seconds(duration);
  if (!puff) co_return;
  puff->object()->SetActive(false);
  puff->_currentCoroutine = {};
  puff->_particalCloudSmokeManager->AddPartical(*puff);
}

}  // namespace lumora
