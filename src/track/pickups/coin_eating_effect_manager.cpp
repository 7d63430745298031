/*
 * Builds a fixed stock of particle bursts at start and shows one per request, hiding it again
 * after a delay. The active flag doubles as the free marker: AddPartical takes the first hidden
 * burst, and hiding one, by timer or by Respawn, frees it.
 */
#include "track/pickups/coin_eating_effect_manager.h"

#include "engine/animation/particle_system.h"
#include "track/pickups/effect_coin_add.h"

namespace lumora {
namespace {

constexpr float kBurstSeconds = 3;

}  // namespace

LUMORA_COMPONENT(CoinEatingEffectManager);

void CoinEatingEffectManager::Describe(Fields& f) { f("Cached", Cached)("Model", Model); }

void CoinEatingEffectManager::OnStart() {
  for (int i = 0; i < Cached; ++i) {
    // The model itself serves as the first burst, so a Cached of 30 makes 29 copies.
    const Ref<Object> burst = i == 0 ? Model : Instantiate(Model, object());
    if (i > 0) burst->SetLocalPosition(Vec3{0});
    listModel.push_back({burst, burst->GetAllInChildren<ParticleSystem>(true), {}});
  }
  Respawn();
}

void CoinEatingEffectManager::Respawn() {
  for (const ModelDetail& burst : listModel) {
    burst.Parent->SetActive(false);
    // A timer left running would cut short a burst shown again within its three seconds.
    burst.currentCoroutine.Stop();
  }
}

void CoinEatingEffectManager::AddPartical() {
  const auto burst = std::ranges::find_if(
      listModel, [](const ModelDetail& model) { return !model.Parent->activeSelf(); });
  // When no burst is free the request is dropped, and the counter's pulse with it.
  if (burst == listModel.end()) return;
  burst->Parent->SetActive(true);
  for (const auto& particles : burst->listPartical) particles->Restart();
  burst->currentCoroutine =
      CallAfter(burst->Parent, kBurstSeconds, [shown = burst->Parent] { shown->SetActive(false); });
  if (EffectCoinAdd::_this) EffectCoinAdd::_this->BeginAnim();
}

}  // namespace lumora
