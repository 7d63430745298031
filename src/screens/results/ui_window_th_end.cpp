/*
 * Settles a treasure hunt: it shows the progress as a percentage, pays the stars, gives the chest
 * and reports the end. The distance comes from DataCenter and the chest marks from the runner, and
 * PayStars and SendReward work from the same box level. opening_ lasts from enable to disable, so
 * a retry granted after the window has closed does not start a hunt.
 */
#include "screens/results/ui_window_th_end.h"

#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/hunt/hunt_offer.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "screens/run_reports.h"
#include "services/analytics/report_manager.h"
#include "services/notifications/notification_manager.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

// By the number of chest marks passed.
constexpr std::array kBonusStars{0, 0, 5, 15};

}  // namespace

LUMORA_SCREEN(UIWindowTHEnd);

void UIWindowTHEnd::OnInit() {
  _THEndImage = At<Image>("THEndImage");
  _THEndProgressText = At<Text>("THProgressText");
  _THEndText = At<Text>("EndText/FishText");
  starReward_ = At("RewardLayout/RewardImage_1");
  _StarNum = starReward_->At<Text>("num");
  chestReward_ = At("RewardLayout/RewardImage_2");
  earnText_ = At("EarnText");
  _TryAgainBtn = At<CoolDownButton>("TryAgainBtn");
  _BackMenuBtn = At<CoolDownButton>("GoToMainMenuBtn");
}

void UIWindowTHEnd::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  opening_.Begin();
  GameManagerConrol::Instance->ActualDie();

  // The index is -1 until the first landing.
  const int road = std::max(DataCenter::Instance().THRoadIndex(), 0);
  const int lastRoad = SegmentManager::_this->_maxRoadEvent;
  // Tested before the division, which caps the figure at 100 and keeps a lastRoad of 0 from being
  // a divisor. Road 7 of 20 gives 700 / 20 = 35%, and 2 of 3 is cut to 66%.
  const bool finished = road >= lastRoad;
  _THEndProgressText->text = Format("{0}%", finished ? 100 : road * 100 / lastRoad);
  _THEndText->text = finished ? successText : failText;
  _TryAgainBtn->onClick.Add(this, &UIWindowTHEnd::OnClickTryAgainBtn);
  _BackMenuBtn->onClick.Add(this, &UIWindowTHEnd::OnClickBackMenuBtn);

  const Ref<MainCharacter> runner = MainCharacter::_this;
  // The sum is used as an index into kBonusStars, so it must stay within 0 to 3.
  const int boxLevel = runner->_pasNo + runner->_pasHa + runner->_pasIn;
  PayStars(boxLevel);
  SendReward(boxLevel);
  kHuntOffer.ReportButtonShown();
  ReportHuntEnd(finished ? "success" : "fail");
}

void UIWindowTHEnd::OnDisable(const UIParams& params) {
  opening_.End();
  _TryAgainBtn->onClick.RemoveAll(this);
  _BackMenuBtn->onClick.RemoveAll(this);
  UIWindow::OnDisable(params);
}

void UIWindowTHEnd::PayStars(int boxLevel) {
  // Two marks and four collected checkpoints make 5 + 4 = 9 stars. One mark adds no stars but
  // still shows the chest.
  const int stars =
      kBonusStars[boxLevel] + std::ranges::count(DataCenter::Instance()._ArrayCheckPointData, true,
                                                 &DataCenter::THCheckPointData::collected);
  _StarNum->text = Format("x{0}", stars);
  starReward_->SetActive(stars > 0);
  chestReward_->SetActive(boxLevel > 0);
  earnText_->SetActive(stars > 0 || boxLevel > 0);
  if (stars == 0) return;
  // Saved before it is reported, so the report carries the new balance.
  Player().SetStar(Player()._star() + stars);
  ReportManager::Instance().GetCoins("星星", "TH进度奖励", stars, int(Player()._star()));
}

void UIWindowTHEnd::OnClickTryAgainBtn() {
  // The hunt starts from onClose and not from the tap itself.
  kHuntOffer.Accept({.onClose = opening_.Tie([] {
    GameManagerConrol::Instance->StartGameTH();
    UIManager::Instance().OpenWindow(UIWindowType::InGame,
                                     {UIWindowInGame::INGAME_WINDOW_TYPE::WEEKLY_GAME});
  })});
}

void UIWindowTHEnd::OnClickBackMenuBtn() {
  // Only the push question depends on IsFree; the way back to the hunt window is the same in both
  // cases.
  if (!Player()._specialEvent.IsFree()) NotificationManager::Instance().AskTHPush();
  UIManager::Instance().OpenWindow(UIWindowType::TreatureHunter);
  UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
}

}  // namespace lumora
