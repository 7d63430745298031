/*
 * Runs the swap of characters as one timed routine: a pause, the column rising and fading in, the
 * new model, then the column sinking and fading out. StartEffect stops the running routine and its
 * particles before it begins again from the pause. The busy flag is raised as the routine begins
 * and lowered only when it reaches its end.
 */
#include "track/effects/effect_teleport.h"

#include "data/save/save_game.h"
#include "engine/animation/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "runner/main_character.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

constexpr float kLeadSeconds = 1;

}  // namespace

LUMORA_COMPONENT(EffectTeleport);

void EffectTeleport::Describe(Fields& f) {
  f("Effect", Effect)("Gragphic", Gragphic);
  f("TimeModelAppear", TimeModelAppear)("TimeModelDisAppear", TimeModelDisAppear);
  f("TimeMoveIn", TimeMoveIn)("TimeMoveOut", TimeMoveOut);
  f("DistanceMoveOut", DistanceMoveOut)("TimeChangeCharacter", TimeChangeCharacter);
}

void EffectTeleport::OnStart() { _listPartical = Effect->GetAllInChildren<ParticleSystem>(true); }

void EffectTeleport::StartEffect(int index) {
  _currentCoroutine.Stop();
  for (const auto& particles : _listPartical) particles->Stop();
  _currentCoroutine = StartRoutine(Teleport(index));
}

void EffectTeleport::UpdateOpacity(float value) {
  Gragphic->OwnMaterial()->SetColor("_Color", {1, 1, 1, value});
}

void EffectTeleport::FadeOpacity(float from, float to, float seconds) {
  tween::Value(this, from, to, seconds, [this](float value) { UpdateOpacity(value); });
}

Routine EffectTeleport::Teleport(int index) {
  isEffectDoing = true;
  Effect->SetPosition(Vec3{0});
  co_await Seconds(kLeadSeconds);

  CharacterSoundPlay::Instance().PlaySoundTeleportSwapCharacter();
  // The column is lowered before it is switched on, so it is not seen dropping. With the default
  // distance it starts 30 units down, then rises to local height 0.
  Effect->SetLocalPosition(Effect->localPosition() - kUp * DistanceMoveOut);
  Effect->SetActive(true);
  Gragphic->object()->SetActive(true);
  for (const auto& particles : _listPartical) particles->Play();
  FadeOpacity(0, 1, TimeModelAppear);
  tween::MoveLocalY(Effect, 0, TimeMoveIn);
  // The fade and the rise are not awaited, so this time counts from their start. By default both
  // are done after 1 second and the character changes at 3, behind a full column.
  co_await Seconds(TimeChangeCharacter);

  MainCharacter::_this->ConfigCharacterEnvironment();
  MainCharacter::_this->InitModel(index, SaveGame::_this->GetSkinCharacterPlaying(index));
  FadeOpacity(1, 0, TimeModelDisAppear);
  tween::MoveLocalY(Effect, -DistanceMoveOut, TimeMoveOut);
  // Only the move is waited for, so a fade set longer than TimeMoveOut is not seen to its end.
  co_await Seconds(TimeMoveOut);

  Effect->SetActive(false);
  Gragphic->object()->SetActive(false);
  isEffectDoing = false;
}

}  // namespace lumora
