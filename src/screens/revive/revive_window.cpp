/*
 * Binds the buttons that both revive windows share, freezes the run while one is open, and hands
 * the runner back after a revive. OnInit has to find the widgets before OnEnable touches them, so
 * a subclass calls each base version ahead of its own work. What OnEnable begins, the listeners
 * and `opening_`, OnDisable ends.
 */
#include "screens/revive/revive_window.h"

#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/ui/image.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

// After this many revives of any kind in a run, no video is offered.
constexpr int kVideoRevives = 3;

}  // namespace

void ReviveWindow::OnInit() {
  _SkipButton = At<CoolDownButton>("topHud/Button");
  _AdButton = At<CoolDownButton>("topHud/reviceStart/btAds");
  _StarButton = At<CoolDownButton>("topHud/reviceStart/btStar");
  _ProgressImage = At<Image>("topHud/reviceStart/btAds/jinDutiao");
}

void ReviveWindow::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  opening_.Begin();
  MainCharacter::_this->PauseGame();
  // With two revives behind the player the video is still offered; with three the button is
  // hidden.
  _AdButton->object()->SetActive(DataCenter::Instance().ReliveTimes < kVideoRevives);
  _StarButton->object()->At("NotEnough")->SetActive(!HasStars());
  _StarButton->onClick.Add(this, &ReviveWindow::OnClickStarButton);
  _SkipButton->onClick.Add(this, &ReviveWindow::OnClickSkipButton);
  _AdButton->onClick.Add(this, &ReviveWindow::OnClickAdButton);
  _CountTime = kCountSeconds;
  _ProgressImage->fillAmount = 0;
}

void ReviveWindow::OnDisable(const UIParams& params) {
  UIWindow::OnDisable(params);
  opening_.End();
  // OnEnable adds these on each opening, so they come off here to keep one listener per button.
  for (const auto& button : {_StarButton, _SkipButton, _AdButton}) button->onClick.RemoveAll(this);
}

bool ReviveWindow::HasStars() { return Player()._star() >= kStarPrice; }

void ReviveWindow::CreditVideoRevive() {
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_AD_Revive);
}

void ReviveWindow::ContinueRun(UIWindowInGame::INGAME_WINDOW_TYPE variant) {
  GameManagerConrol::Instance->Revive();
  UIManager::Instance().OpenWindow(UIWindowType::InGame, {variant});
  // Paused again after Revive, so that the runner holds still under the ready panel.
  MainCharacter::_this->PauseGame();
  UIManager::Instance().OpenUIPanel(UIPanelType::Ready, {true});
}

void ReviveWindow::CountDown() {
  _CountTime -= Time::realDelta();
  // With 0.5 of the 2 seconds left the bar stands at 0.75. The clamp keeps it full once the count
  // drops below zero.
  _ProgressImage->fillAmount = std::clamp(1 - _CountTime / kCountSeconds, 0.f, 1.f);
}

}  // namespace lumora
