/*
 * Dresses one preview rig for a relic and runs its glow. InitRelicHud settles first whether the
 * relic is active, then sets the sparkle, spin, material and visibility from that answer.
 * StarEffecct needs a visible rig, so it belongs after InitRelicHud, and its routine drives the
 * bloom until StopEffect.
 */
#include "collection/relics/hud_reli_camera.h"

#include "collection/relics/relic_hud_object.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace lumora {
namespace {

constexpr float kTurnSpeed = 0.25f;
constexpr float kGlowHigh = 1.5f;
constexpr float kGlowLow = 0.5f;
constexpr float kGlowSeconds = 0.5f;

// Answers whether the relic is active afterwards.
bool ActivateIfEarned(int index) {
  using enum SaveGame::Relic::StateRelic;
  auto& state = Player()._listRelic.at(index)._state;
  // Writes into the player's record, so dressing a rig can change a relic's state. A quest share
  // of 1 means fully done; at 0.99 a locked relic stays locked.
  if (state == Relic_Complete || SaveGame::_this->GetPercentRelicQuest(index) >= 1) {
    state = Relic_Active;
  }
  return state == Relic_Active;
}

}  // namespace

LUMORA_COMPONENT(HudReliCamera);

void HudReliCamera::Describe(Fields& f) {
  f("_renderer", _renderer)("_particale", _particale)("_camera", _camera)("_bloom", _bloom);
}

void HudReliCamera::InitRelicHud(int index, bool setindex) {
  const RelicStruct& relic = RelicHudObject::_this->_listRelic().at(index);
  object()->SetActive(false);
  if (setindex) _index = index;
  const bool active = ActivateIfEarned(index);

  // The old sparkle goes first, as a rig can be dressed again for another relic.
  for (Object* child : _particale->children()) Destroy(child);
  Instantiate(relic._partical, _particale)->SetLayer(_particale->layer(), true);
  _particale->SetActive(active);
  if (const auto animator = object()->GetInChildren<Animator>()) {
    animator->speed = active ? kTurnSpeed : 0;
  }
  _renderer->mesh = relic._mesh;
  _renderer->material = active ? relic._material : RelicHudObject::_this->_materialGray;
  _renderer->object()->SetLocalPosition(relic._pos);
  _camera->target = relic._texture;
  object()->name = relic._relicName;
  object()->SetActive(active);
}

void HudReliCamera::StarEffecct() {
  if (!_particale->activeInHierarchy() || !_bloom) return;
  // Without this, a second routine would pull the same intensity in its own rhythm.
  StopEffect();
  glow_ = StartRoutine(PlayEffect());
}

void HudReliCamera::StopEffect() { std::exchange(glow_, {}).Stop(); }

void HudReliCamera::UpdateValue(float value) { _bloom->intensity = value; }

Routine HudReliCamera::PlayEffect() {
  for (bool rising = true;; rising = !rising) {
    tween::Value(this, _bloom->intensity, rising ? kGlowHigh : kGlowLow, kGlowSeconds,
                 [this](float value) { UpdateValue(value); });
    // The wait matches the tween's length, so one full pulse takes 0.5 + 0.5 = 1 second.
    co_await Seconds(kGlowSeconds);
  }
}

}  // namespace lumora
