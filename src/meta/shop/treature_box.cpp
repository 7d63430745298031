/*
 * Runs the shop tile for a chest that opens for a video. The wait lives in ChestWait: the tile
 * keeps no timer of its own, but asks for the remaining time on opening and on each update, and
 * sets its button, marker and texts to match. A tap starts the wait and asks for an ad, whose
 * callback opens the chest.
 */
#include "meta/shop/treature_box.h"

#include "core/ui/cool_down_button.h"
#include "data/config/config_util.h"
#include "engine/ui/text.h"
#include "meta/rewards/chest_wait.h"
#include "meta/rewards/open_box.h"
#include "services/ads/platform_ads_controller.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

constexpr char kChestName[] = "商店宝箱";
constexpr int kDoublingScene = 9;

bool IsWaiting() { return ChestWait::Remaining() > TimeSpan(); }

}  // namespace

void TreatureBox::OnInit() {
  _btOpen = At<CoolDownButton>("");
  _coolTimeText = At<Text>("time");
  _noticeText = At<Text>("text");
  _notify = At("Notify");
  _btOpen->onClick.Add(this, &TreatureBox::OnOpenChest);
}

void TreatureBox::OnEnable(const UIParams& params) {
  UIWindowComponent::OnEnable(params);
  if (ChestWait::ResetIfNewDay()) ShowReady(true);
  // The wait is checked after the daily reset, so it has the last word on what is shown.
  if (IsWaiting()) ShowReady(false);
}

void TreatureBox::OnUpdate() {
  if (!IsWaiting()) return ShowReady(true);
  _coolTimeText->text = ConfigUtil::GetTimeFormat(ChestWait::Remaining());
}

void TreatureBox::OnOpenChest() {
  ChestWait::Start();
  ShowReady(false);
  ReportManager& report = ReportManager::Instance();
  report.boxType = "多倍奖励";
  report.boxRitScene = kDoublingScene;
  report.AdButtonClick("多倍奖励", "商店宝箱翻倍");
  // The callback captures nothing, so it does not depend on the tile still being there.
  PlatformAdsController::Instance->LoadRewardAd([] { OpenBox::GetRewardChest(kChestName); });
}

void TreatureBox::ShowReady(bool ready) {
  _btOpen->interactable = ready;
  _notify->SetActive(ready);
  _coolTimeText->object()->SetActive(!ready);
  _noticeText->object()->SetActive(!ready);
  if (ready) ReportManager::Instance().AdButtonShow(kChestName, kChestName);
}

}  // namespace lumora
