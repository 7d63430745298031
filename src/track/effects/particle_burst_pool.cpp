/*
 * Shows particle bursts from a fixed set, using the first idle one for each request. A burst is
 * idle when its object is inactive, so the end of Show is what gives it back to the pool.
 */
#include "track/effects/particle_burst_pool.h"

#include "engine/animation/particle_system.h"

namespace lumora {

LUMORA_COMPONENT(ParticalFollow);
LUMORA_COMPONENT(ParticalFollowChar14);
LUMORA_COMPONENT(ParticalFoot);
LUMORA_COMPONENT(ParticalFootManager);

void ParticleBurst::Describe(Fields& f) { f("_partical", _partical); }

void ParticleBurst::Init(Vec3 position) {
  object()->SetPosition(position);
  // An older routine left running would hide the burst partway through its new round.
  _currrentCoroutine.Stop();
  _currrentCoroutine = pool()->StartRoutine(Show());
}

Routine ParticleBurst::Show() {
  const Ref<Object> burst = object();
  burst->SetActive(true);
  _partical->Restart();
  co_await Seconds(_partical->duration);
  burst->SetActive(false);
}

void ParticleBurstPool::OnStart() {
  _listPartical = {object()->child(0)->At<ParticleBurst>("")};
  // The child already there counts towards Cached, so 19 copies are made for a pool of 20.
  while (std::ssize(_listPartical) < Cached) {
    _listPartical.push_back(Instantiate(_model, Vec3{0}, Quat(), object()));
  }
  Respawn();
}

void ParticleBurstPool::AddPartical(Vec3 position) {
  for (const auto& burst : _listPartical) {
    if (!burst->object()->activeSelf()) return burst->Init(position);
  }
}

void ParticleBurstPool::Respawn() {
  for (const auto& burst : _listPartical) burst->object()->SetActive(false);
}

}  // namespace lumora
