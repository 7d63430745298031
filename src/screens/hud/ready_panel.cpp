/*
 * Counts 3, 2, 1, Ready on real time, then closes itself and resumes the run. When it follows a
 * revive, it also looks at the run's death counts and may offer a boost, free in early levels and
 * for coins otherwise. Taking the offer starts a flight on ItemFlyEffectPanel towards the HUD, and
 * the boost is granted through that flight's callback, independently of the countdown.
 */
#include "screens/hud/ready_panel.h"

#include "core/data_center.h"
#include "core/game_mode.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "data/save/player_record.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/rewards/pending_rewards.h"
#include "runner/main_character.h"
#include "screens/hud/item_fly_effect_panel.h"
#include "screens/hud/ui_window_in_game.h"
#include "screens/run_reports.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using enum ReadyPanel::ASSISTANCE_TYPE;

// By the number of steps still to come.
constexpr std::array kStepTexts{"Ready", "1", "2", "3"};
// Four texts of one second each hold the run for about 4 seconds.
constexpr float kStepSeconds = 1;
// The template shows this price too.
constexpr int kPrice = 800;
constexpr int kOffersPerRun = 3;
constexpr int kDeathsBeforeOffer = 2;

// Outside level mode nothing is free. Within it, level AssistanceChargeLvlNum itself is the first
// that costs coins.
bool IsFree() {
  return InLevelMode() && CurrentLevelNumber() < ConfigConst::AssistanceChargeLvlNum;
}

bool CanAfford() { return IsFree() || Player().currentCoin() >= kPrice; }

void Grant(ReadyPanel::ASSISTANCE_TYPE type) {
  if (type == Slow) {
    Player().SetNumTimeShift(Player().NumTimeShift() + 1);
  } else {
    Player().SetNumInvincible(Player().NumInvincible() + 1);
  }
  ReportManager::Instance().GetItem(type == Slow ? "慢动作" : "无敌道具", "暂停道具援助", 1);
}

}  // namespace

LUMORA_SCREEN(ReadyPanel);

void ReadyPanel::OnInit() {
  _ReadyText = At<Text>("Text");
  readyGroup_ = At<CanvasGroup>("Text");
  aidWindow_ = At("AidWindow");
  priceInfo_ = aidWindow_->At("PriceInfo");
  _AssistanceBuyButton = aidWindow_->At<CoolDownButton>("ButtonBuy");
  _AssistancePriceText = priceInfo_->At<Text>("strPrice");
  _AssistanceOriginPriceText = priceInfo_->At<Text>("strPrice_origin");
  _AssistanceIcon = aidWindow_->At<Image>("ItemInfos/icon");
}

void ReadyPanel::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  const std::optional<bool> afterRevive = Param<bool>(params);
  if (!afterRevive) return log::Error("Open Ready Panel WithOut Params");
  _IsRelive = *afterRevive;
  // A purchase at an earlier opening may have hidden the icon.
  _AssistanceIcon->object()->SetActive(true);
  StartEffect();
  ShowAssistance();
  _AssistanceBuyButton->onClick.Add(this, &ReadyPanel::OnClickBuyButton);
}

void ReadyPanel::OnDisable(const UIParams& params) {
  UIPanel::OnDisable(params);
  _AssistanceBuyButton->onClick.RemoveAll(this);
  _StartFlag = false;
}

void ReadyPanel::StartEffect() {
  _StartFlag = true;
  _TimeCount = kStepSeconds;
  _AnimState = kStepTexts.size() - 1;
  _ReadyText->text = kStepTexts[_AnimState];
  readyGroup_->alpha = 1;
}

void ReadyPanel::OnUpdate() {
  if (!_StartFlag) return;
  _TimeCount -= Time::realDelta();
  if (_TimeCount <= 0) {
    // State 0 is the text Ready, which has had its own full second by the time this is reached.
    if (_AnimState == 0) return EffectOver();
    // The overshoot is dropped, so that a long frame skips no step.
    _TimeCount = kStepSeconds;
    _ReadyText->text = kStepTexts[--_AnimState];
  }
  // The text fades from 1 to 0 over its step. The next one starts at 1 again, because _TimeCount
  // has just been refilled.
  readyGroup_->alpha = _TimeCount / kStepSeconds;
}

void ReadyPanel::EffectOver() {
  UIManager::Instance().CloseUIPanel(UIPanelType::Ready);
  MainCharacter::_this->ResumeGame();
}

// Crashes take precedence over missed platforms: 2 crashes and 3 misses give Invincible, while 1
// crash and 2 misses give Slow. The lesson is checked for the chosen boost alone, so an unfinished
// lesson on Invincible does not fall back to Slow. The result is empty without a revive, after
// three offers in the run, with too few deaths or with the lesson undone.
std::optional<ReadyPanel::ASSISTANCE_TYPE> ReadyPanel::ChooseAssistance() const {
  const DataCenter& run = DataCenter::Instance();
  if (!_IsRelive || run.levelAssistanceTime >= kOffersPerRun) return {};
  const bool keepsCrashing = run.HitObstacleDeadTime >= kDeathsBeforeOffer;
  if (!keepsCrashing && run.MissPlatformDeadTime < kDeathsBeforeOffer) return {};
  const auto lesson = keepsCrashing ? TUTORIAL_TYPE::UseInvincible : TUTORIAL_TYPE::UseTimeShift;
  if (!TutorialManager::Instance().GetTutorialCompleteByType(lesson)) return {};
  return keepsCrashing ? Invincible : Slow;
}

void ReadyPanel::ShowAssistance() {
  const std::optional<ASSISTANCE_TYPE> offer = ChooseAssistance();
  aidWindow_->SetActive(offer && CanAfford());
  if (!offer) return;

  // An offer that the player cannot afford is not shown, but counts.
  ++DataCenter::Instance().levelAssistanceTime;
  _AssistanceType = *offer;
  _AssistanceIcon->sprite = ResManager::LoadSprite(
      ResManager::AtlasType::PROMOTION,
      *offer == Slow ? ConfigConst::_SlowPath : ConfigConst::_InvinciblePath);
  priceInfo_->SetActive(!IsFree());
  _AssistanceBuyButton->object()->SetActive(!IsFree());
  // A free boost needs no press. This has to come last, because the call reads the type and the
  // sprite set above.
  if (IsFree()) OnClickBuyButton();
}

void ReadyPanel::OnClickBuyButton() {
  UIManager& ui = UIManager::Instance();
  const auto hud = ui.GetUIWindowByType<UIWindowInGame>(UIWindowType::InGame);
  // Both checks come before any coins are spent: the HUD supplies the flight's target, and the
  // balance may have changed since the offer was shown.
  if (!hud || !CanAfford()) return;

  const bool slow = _AssistanceType == Slow;
  if (!IsFree()) {
    ConfigUtil::SpendCoins(kPrice, slow ? "购买援助慢动作" : "购买援助无敌");
  }
  // The callback captures the type by value and not the panel, so it still grants the right boost
  // if the panel has closed or made another offer before the icon lands.
  const ItemFlyEffectPanel::ItemFlyEffectConfig flight{
      .startRect = aidWindow_->At<UiRect>("ItemInfos"),
      .tragetRect = slow ? hud->TimeShiftRect() : hud->InvincibleRect(),
      .icon = _AssistanceIcon->sprite,
      .complete = pending_rewards::Owe([type = _AssistanceType] { Grant(type); })};
  ui.OpenUIPanel(UIPanelType::ItemFlyEffect, {flight});
  // The flight shows the same sprite on its own panel, so the icon would otherwise be seen twice.
  _AssistanceIcon->object()->SetActive(false);
}

}  // namespace lumora
