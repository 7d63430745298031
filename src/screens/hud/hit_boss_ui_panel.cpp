/*
 * Runs the closing phase of a boss fight. Once the boss camera has finished moving, a tap takes 1
 * from the boss's health in DataCenter, until a BossSuperHit event ends the tapping and brings up
 * the big button. A press on it, or the SuperHitStartByTrigger event, cuts the health to the next
 * threshold, slows the game and hands over to the boss controller. Closing the panel removes its
 * listeners and puts the time scale back.
 */
#include "screens/hud/hit_boss_ui_panel.h"

#include "core/data_center.h"
#include "core/event_center.h"
#include "core/resources/res_manager.h"
#include "core/time_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/config/config_const.h"
#include "engine/input/input.h"
#include "engine/ui/ui_space.h"
#include "runner/main_character.h"
#include "runner/shake_camera.h"
#include "screens/run_reports.h"
#include "services/audio/character_sound_play.h"
#include "track/boss/boss_controller.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

constexpr float kSlowScale = 0.3f;
constexpr float kSlowGameSeconds = 1;

}  // namespace

LUMORA_SCREEN(HitBossUIPanel);

void HitBossUIPanel::OnInit() {
  canvas_ = SceneRoot().At("UI/PopUp");
  hitEffect_ = ResManager::LoadAsset<Object>("Prefabs/HailStone/fx_effect_hit_01");
  effectGroup_ = At("Effect");
  hint_ = At("Hint");
  superEffect_ = At("SupperEffect");
  SuperHitButton = At<CoolDownButton>("BigHitButton");
}

void HitBossUIPanel::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  canTouch = hasClickSuperHit = false;
  SuperHitButton->object()->SetActive(false);
  superEffect_->SetActive(false);
  hint_->SetActive(true);
  SuperHitButton->onClick.Add(this, &HitBossUIPanel::OnClickSuperHit);
  EventCenter::Register(EventTypes::BossSuperHit, this, &HitBossUIPanel::OnBossSuperHit);
  EventCenter::Register(EventTypes::HitBossCameraMoveOver, this, &HitBossUIPanel::OnCameraMoveOver);
  EventCenter::Register(EventTypes::SuperHitStartByTrigger, this,
                        &HitBossUIPanel::OnSuperHitTriggerIn);
}

void HitBossUIPanel::OnDisable(const UIParams& params) {
  // Stopping the routine early skips its own restore, and the game would stay at 0.3 if the scale
  // were not put back here. The exchange empties the handle, so a second call finds nothing to
  // undo.
  if (const auto slowMotion = std::exchange(slowMotion_, {})) {
    slowMotion->Stop();
    RestoreTimeScale();
  }
  EventCenter::UnRegisterAll(this);
  SuperHitButton->onClick.RemoveAll(this);
  for (Object* effect : effectGroup_->children()) Destroy(effect);
  UIPanel::OnDisable(params);
}

void HitBossUIPanel::OnUpdate() {
  const std::span<const Touch> touches = input::Touches();
  // Only the first touch counts, and only in the frame where it begins, so a finger held down
  // strikes once.
  if (!canTouch || touches.empty() || touches.front().phase != TouchPhase::Began) return;

  const Ref<Object> effect = Instantiate(hitEffect_, effectGroup_);
  // Cancels the canvas's own scale: a canvas scaled to 0.5 gives the effect a local scale of 2.
  effect->SetLocalScale(1.f / canvas_->localScale());
  effect->SetPosition({Vec2(ui::ScreenToWorld(touches.front().position)), canvas_->position().z});
  CharacterSoundPlay::Instance().Flash();
  DataCenter::Instance().SetBossHp(DataCenter::Instance().BossHp() - 1);
}

void HitBossUIPanel::OnBossSuperHit() {
  canTouch = false;
  hint_->SetActive(false);
  // If the trigger event has already landed the blow, the button stays hidden.
  SuperHitButton->object()->SetActive(!hasClickSuperHit);
}

// Health drops to a threshold, not by a fixed amount. On the last boss 85 becomes 70, 60 becomes
// 40 and 30 becomes 0; on the others 80 becomes 50 and 45 becomes 0. BossLevel must not be empty,
// since back() reads its last entry.
float HitBossUIPanel::HpAfterSuperHit(float hp, int level) {
  // The last boss takes three rounds, the others two.
  if (level == ConfigConst::BossLevel.back()) return hp >= 70 ? 70 : hp >= 40 ? 40 : 0;
  return hp >= 50 ? 50 : 0;
}

void HitBossUIPanel::OnClickSuperHit() {
  // The button and the trigger event both lead here. The flag lets the first through and is
  // cleared only by OnEnable, so one opening cuts the health once.
  if (std::exchange(hasClickSuperHit, true)) return;
  DataCenter& run = DataCenter::Instance();
  run.SetBossHp(HpAfterSuperHit(run.BossHp(), CurrentLevelNumber()));
  CharacterSoundPlay::Instance().Flash();
  SuperHitButton->object()->SetActive(false);
  superEffect_->SetActive(true);

  // Saved before SetScale, or the scale to return to would be 0.3 itself.
  _PreviousTimeScale = Time::scale();
  slowedByBoost_ = run.IsTimeShiftOn();
  Time::SetScale(kSlowScale);
  slowMotion_ = TimeManager::Instance().StartCoroutine(SlowMontion());
  ShakeCamera::Instance->StartShake();
  MainCharacter::_this->CurrentRoad->BossController->StartSuperHit();
}

Routine HitBossUIPanel::SlowMontion() {
  co_await Seconds(kSlowGameSeconds);
  RestoreTimeScale();
}

// The slow-motion boost may have run out meanwhile, and would never be ended again.
void HitBossUIPanel::RestoreTimeScale() {
  const bool boostOver = slowedByBoost_ && !DataCenter::Instance().IsTimeShiftOn();
  Time::SetScale(boostOver ? 1 : _PreviousTimeScale);
}

}  // namespace lumora
