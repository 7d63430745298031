/*
 * Runs one revive window for two kinds of run. CurrentMode picks a row by the segment manager's
 * event flag, and the handlers take their report names, the HUD to return to and the result window
 * from that row. A tap is reported first, and then the run either continues through the base class
 * or gives way to the results.
 */
#include "screens/revive/ui_window_endless_relive.h"

#include "core/data_center.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runner/main_character.h"
#include "screens/results/ui_window_th_end.h"
#include "screens/run_reports.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

using Hud = UIWindowInGame::INGAME_WINDOW_TYPE;

struct Mode {
  VideoOffer offer;
  const char* name;
  int id;
  Hud hud;
  UIWindowType result;
};

const Mode kEndless{
    {"复活", "无尽复活", 1}, kEndlessModeName, 0, Hud::ENDLESS, UIWindowType::EndlessResult};
const Mode kHunt{
    {"复活", "寻宝周赛复活", 27}, kHuntModeName, -1, Hud::WEEKLY_GAME, UIWindowType::THEnd};

// Looked up afresh on each call, also by the video's callbacks, so the flag must not change while
// the window is open.
const Mode& CurrentMode() { return SegmentManager::_this->_isSpecialEvent ? kHunt : kEndless; }

void ReportChoice(bool goesOn) {
  const int score = int(DataCenter::Instance().CurrentEndlessScore());
  // The third value is 0 for a player who goes on and -1 for one who gives up.
  ReportManager::Instance().Progress(score, goesOn, goesOn ? 0 : -1, -1);
}

void ReportRevive(std::string_view method, int stars = 0) {
  const Mode& mode = CurrentMode();
  ReportManager::Instance().Revive(mode.name, mode.id, mode.name, method, stars);
}

}  // namespace

LUMORA_SCREEN(UIWindowEndlessRelive);

void UIWindowEndlessRelive::OnInit() {
  ReviveWindow::OnInit();
  _DescText = At<Text>("topHud/Background/FishText");
  _StarCoolDownImage = At<Image>("topHud/reviceStart/btStar/coolDown");
  _AdCoolDownImage = At<Image>("topHud/reviceStart/btAds/coolDown");
}

void UIWindowEndlessRelive::OnEnable(const UIParams& params) {
  ReviveWindow::OnEnable(params);
  CurrentMode().offer.ReportButtonShown();
  // Copied once per opening: `failText` has to be set before the window opens.
  _DescText->text = UIWindowTHEnd::failText;
}

void UIWindowEndlessRelive::OnClickAdButton() {
  const VideoOffer& offer = CurrentMode().offer;
  offer.ReportClick();
  ReportChoice(true);
  // The report and the quest credit depend on completion, while the run continues on close. Both
  // callbacks are tied to `opening_`, which OnDisable ends.
  offer.Play({.onComplete = opening_.Tie([] {
                ReportRevive("广告");
                CreditVideoRevive();
              }),
              .onClose = opening_.Tie([] { ContinueRun(CurrentMode().hud); })});
}

void UIWindowEndlessRelive::OnClickStarButton() {
  // The button stays visible when stars are short, so a tap with two of the three needed ends
  // here, before anything is reported.
  if (!HasStars()) return;
  ReportChoice(true);
  ReportRevive("星星", kStarPrice);
  ContinueRun(CurrentMode().hud);
  Player().PayStars(kStarPrice);
}

void UIWindowEndlessRelive::OnClickSkipButton() {
  // Lifts the pause that the base OnEnable set, since no ContinueRun follows on this path.
  MainCharacter::_this->ResumeGame();
  ReportChoice(false);
  UIManager::Instance().OpenWindow(CurrentMode().result);
}

}  // namespace lumora
