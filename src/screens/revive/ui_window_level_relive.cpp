/*
 * Offers a revive in a level by a video, by stars, or for nothing on the first levels. OnEnable
 * arranges the buttons over the base class's choices and may then put up the skip-road dialog,
 * which holds the countdown. `_PlayCountDown` links the two: OnUpdate counts only while it is
 * true, and the skip button appears only when the count is over. Each way of going on ends in
 * ContinueRun.
 */
#include "screens/revive/ui_window_level_relive.h"

#include "core/data_center.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "runner/main_character.h"
#include "screens/run_reports.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

constexpr int kLastFreeLevel = 3;
constexpr int kDeathsBeforeSkipOffer = 3;
constexpr auto kHud = UIWindowInGame::INGAME_WINDOW_TYPE::LEVEL;
const VideoOffer kOffer{"复活", "关卡复活", 2};

// Level 3 is still free; level 4 is the first that asks for a video or stars.
bool IsFree() { return CurrentLevelNumber() <= kLastFreeLevel; }

void ReportChoseToGoOn(bool skippedRoad) {
  ReportManager::Instance().Progress(CurrentLevelNumber(), 1, skippedRoad, 0);
}

void ReportLevelRevive(std::string_view method, int stars = 0) {
  ReportManager::Instance().Revive(kLevelModeName, CurrentLevelNumber(), kLevelModeName, method,
                                   stars);
}

}  // namespace

LUMORA_SCREEN(UIWindowLevelRelive);

void UIWindowLevelRelive::OnInit() {
  ReviveWindow::OnInit();
  _AdImageObj = _AdButton->object()->At("Image");
  _AdBtnTextObj = _AdButton->object()->At("Text");
  _ReliveTextObj = _AdButton->object()->At("relive_text");
  _ProgressText = At<Text>("topHud/CurrentProgress/TextNum");
}

void UIWindowLevelRelive::OnEnable(const UIParams& params) {
  ReviveWindow::OnEnable(params);
  // One button serves both cases: its video icon and caption are swapped for the free text, and
  // the star button is dropped when there is nothing to pay.
  const bool free = IsFree();
  _AdImageObj->SetActive(!free);
  _AdBtnTextObj->SetActive(!free);
  _ReliveTextObj->SetActive(free);
  _StarButton->object()->SetActive(!free);
  // The base class hides this button after three revives. A free level has no star button, so it
  // must be shown again or the player could only give up.
  if (free) _AdButton->object()->SetActive(true);
  ShowProgress();

  _SkipButton->object()->SetActive(false);
  // Set before CheckNeedSkipRoad, which may clear it again for the dialog.
  _PlayCountDown = true;
  CheckNeedSkipRoad();
  // Unlike the offer's other steps, this one names the place twice.
  ReportManager::Instance().AdButtonShow(kOffer.position, kOffer.position);
}

void UIWindowLevelRelive::ShowProgress() {
  const DataCenter& run = DataCenter::Instance();
  At("topHud/CurrentProgress")->SetActive(!ConfigConst::CheckIfBossLevel());
  // At 250 of 1000 the text reads 25.0. On a boss level it is still filled in, but its parent is
  // hidden.
  _ProgressText->text =
      FormatNumber(InverseLerp(0, run.LevelMaxDistance(), run.LevelDistance()) * 100, "0.0");
}

void UIWindowLevelRelive::OnUpdate() {
  if (!_PlayCountDown) return;
  CountDown();
  // About two seconds after opening. While the dialog holds the count, this is not reached.
  if (_CountTime <= 0) _SkipButton->object()->SetActive(true);
}

void UIWindowLevelRelive::CheckNeedSkipRoad() {
  // A count of 2 leaves the ordinary offer alone, and 3 brings up the dialog, except on a boss
  // level.
  if (DataCenter::Instance().SameLevelSegementTime < kDeathsBeforeSkipOffer ||
      ConfigConst::CheckIfBossLevel()) {
    return;
  }
  _PlayCountDown = false;
  UIPanelDialog::DialogConfig config;
  config.title = "跳过道路段复活";
  config.typeDialog = UIPanelDialog::TypeDialog::SkipRoad;
  config.confirm = opening_.Tie([this] { OnSkipRoadVideoClosed(); });
  // The dialog opened before the first update, so the count resumes from its full length.
  config.cancel = [this] { _PlayCountDown = true; };
  UIPanelDialog::Open(config);
}

void UIWindowLevelRelive::OnSkipRoadVideoClosed() {
  // The dialog sets this for a video watched to its end. Any other revives on the same stretch.
  if (DataCenter::Instance().IsEnableSkipRoad) {
    CreditVideoRevive();
    // True marks the stretch as skipped; both buttons of this window report false.
    ReportChoseToGoOn(true);
    ReportLevelRevive("广告");
  }
  ContinueRun(kHud);
}

void UIWindowLevelRelive::OnClickAdButton() {
  ReportChoseToGoOn(false);
  if (IsFree()) {
    ReportLevelRevive("前三关免费复活");
    // Leaves before the offer, so a free revive earns no quest credit.
    return ContinueRun(kHud);
  }
  // The choice to go on was reported at the tap; the revive itself is reported only on completion.
  kOffer.Accept({.onComplete = opening_.Tie([] {
                   CreditVideoRevive();
                   ReportLevelRevive("广告");
                 }),
                 .onClose = opening_.Tie([] { ContinueRun(kHud); })});
}

void UIWindowLevelRelive::OnClickStarButton() {
  if (!HasStars()) return;
  ReportChoseToGoOn(false);
  ReportLevelRevive("星星", kStarPrice);
  ContinueRun(kHud);
  Player().PayStars(kStarPrice);
}

void UIWindowLevelRelive::OnClickSkipButton() {
  MainCharacter::_this->ResumeGame();
  // The end is reported before the fail window opens, while the run's figures are still those of
  // this attempt.
  ReportLevelEnd("fail");
  ReportManager::Instance().Progress(CurrentLevelNumber(), 0, -1, 0);
  UIManager::Instance().OpenWindow(UIWindowType::LevelFail);
}

}  // namespace lumora
