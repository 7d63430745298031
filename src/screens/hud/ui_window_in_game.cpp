/*
 * Sets up the HUD for one of four kinds of run and takes it down again. An opening hides all the
 * bars, settles the variant, brings back the controls, fills in the boosts and the variant's own
 * bar, and then subscribes to the events which that variant needs. Levels and hunts are also
 * polled in OnUpdate, while boss and endless runs rely on events. Closing drops the subscriptions,
 * so that they do not pile up over repeated openings.
 */
#include "screens/hud/ui_window_in_game.h"

#include "core/event_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "runner/main_character.h"

namespace lumora {

using enum UIWindowInGame::INGAME_WINDOW_TYPE;

LUMORA_SCREEN(UIWindowInGame);

void UIWindowInGame::OnInit() {
  GetUIComponent();
  LoadResources();
}

void UIWindowInGame::GetUIComponent() {
  pauseButton_ = At<CoolDownButton>("Bottom/PauseBtn");
  itemGroup_ = At("Bottom/ItemGroup");
  inputClick_ = At("InputClick");
  FindBoostButtons();
  FindLevelBars();
  FindEndlessBar();
  FindHuntBar();
}

void UIWindowInGame::LoadResources() {
  const auto load = [](const char* name) {
    return ResManager::LoadSprite(ResManager::AtlasType::COMMON, name);
  };
  _BigCoinBgSprite = load("circlewhiteline");
  _BigCoinSprite = load("lucky_coin");
  _THCheckPointSprite = load("star_event_dot");
  _THOverCheckPointSprite = load("star_event_dot_active");
}

void UIWindowInGame::OnEnable(const UIParams& takeWithParams) {
  UIWindow::OnEnable(takeWithParams);
  UIManager::Instance().CloseUIPanel(UIPanelType::Cultivate);
  ResetWindowType();

  const auto type = Param<INGAME_WINDOW_TYPE>(takeWithParams);
  if (!type) log::Error("Open InGame window without window type, please check");
  _WindowType = type.value_or(LEVEL);
  // CheckIfBossLevel has the last word for both values: LEVEL turns into BOSS on a boss level, and
  // BOSS turns into LEVEL on an ordinary one. A missing parameter has already become LEVEL and
  // takes the same path.
  if (_WindowType == LEVEL || _WindowType == BOSS) {
    _WindowType = ConfigConst::CheckIfBossLevel() ? BOSS : LEVEL;
  }

  // The last run may have ended in the middle of a boss fight, which hides them.
  ShowControls(true);
  EnableNormal();
  switch (_WindowType) {
    case LEVEL:
      EnableLevelWindow();
      break;
    case BOSS:
      EnableBossWindow();
      break;
    case ENDLESS:
      EnableEndlessWindow();
      break;
    case WEEKLY_GAME:
      EnableWeeklyGameWindow();
      break;
    default:
      log::Error("Not support InGame window type, please check");
  }
  // Needs the settled _WindowType to choose the events, and follows the building of the bar so
  // that no handler runs on a bar that is not set up yet.
  RegisterEventListener();
  // Comes last, so that any event the lesson raises finds the listeners in place.
  if (_WindowType == BOSS) StartBossLesson();
}

void UIWindowInGame::OnDisable(const UIParams& takeWithParams) {
  UIWindow::OnDisable(takeWithParams);
  UnRegisterEventListener();
  // The boss panel is separate from this window and would stay open if the run ended in the middle
  // of the fight.
  UIManager::Instance().CloseUIPanel(UIPanelType::HitBoss);
}

void UIWindowInGame::OnUpdate() {
  if (_WindowType == LEVEL) UpdateLevelProgress();
  if (_WindowType == WEEKLY_GAME) UpdateCheckPoints();
}

// One window serves all the variants, so the bar of the previous run may still be showing.
void UIWindowInGame::ResetWindowType() {
  for (const auto& bar : {bossBar_, endlessBar_, levelBar_, huntBar_}) bar->SetActive(false);
}

void UIWindowInGame::ShowControls(bool shown) {
  itemGroup_->SetActive(shown);
  inputClick_->SetActive(shown);
  pauseButton_->object()->SetActive(shown);
}

void UIWindowInGame::RegisterEventListener() {
  using Self = UIWindowInGame;
  // Takes only handlers without parameters, so an event merely signals a change and the handler
  // has to look up the new value itself.
  const auto listen = [this](EventTypes key, void (Self::*handler)()) {
    EventCenter::Register(key, this, handler);
  };
  pauseButton_->onClick.Add(this, &Self::OnClickPauseBtn);
  RegisterBoostListeners();
  switch (_WindowType) {
    case LEVEL:
      listen(EventTypes::BigCoinStateChange, &Self::OnChangeBigCoinGet);
      break;
    case BOSS:
      listen(EventTypes::BossHPChange, &Self::OnChangeBossHp);
      listen(EventTypes::StartHitBoss, &Self::OnEnterHitBossPhase);
      listen(EventTypes::HitBossEnd, &Self::OnExitHitBossPhase);
      break;
    case ENDLESS:
      comboInfoButton_->onClick.Add(this, &Self::OnClickComboInfoBtn);
      listen(EventTypes::EndlessScoreChange, &Self::OnChangeEndlessScore);
      listen(EventTypes::RelicUnlockValueChange, &Self::OnChangeRelicUnlockValue);
      listen(EventTypes::ScoreMulti, &Self::OnChangeMultiScore);
      listen(EventTypes::EndlessGetBox, &Self::OnGetBox);
      listen(EventTypes::EndlessComboChange, &Self::OnChangeEndlessCombo);
      listen(EventTypes::TrickShotComplete, &Self::OnTrickShotComplete);
      break;
    case WEEKLY_GAME:
      listen(EventTypes::THUpdateRoadIndex, &Self::OnChangeTHRoadIndex);
      listen(EventTypes::THEnd, &Self::OnTHEnd);
      break;
  }
}

// Does not ask which variant was shown: it clears the combo button even when only the boosts were
// wired. A new button with a listener has to join this list.
void UIWindowInGame::UnRegisterEventListener() {
  for (const auto& button : {pauseButton_, comboInfoButton_, timeShift_.button, coinMagnet_.button,
                             invincible_.button}) {
    button->onClick.RemoveAll(this);
  }
  EventCenter::UnRegisterAll(this);
}

void UIWindowInGame::OnClickPauseBtn() {
  // The matching ResumeGame comes from ReadyPanel when the countdown ends, or from the pause panel
  // when the player leaves.
  MainCharacter::_this->PauseGame();
  UIManager::Instance().OpenUIPanel(UIPanelType::InGamePause);
}

}  // namespace lumora
