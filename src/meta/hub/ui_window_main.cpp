/*
 * Wires the hub's buttons to free functions and decides, each time the window is enabled, which
 * controls the player gets to see. Progress is read from the completed lessons: OnEnable settles
 * the endless button first, then the other controls, and only then may start the endless lesson.
 * While the window is enabled, events rerun single checks. OnDisable drops these registrations,
 * clears the main-menu flag and closes the Cultivate panel.
 */
#include "meta/hub/ui_window_main.h"

#include "core/data_center.h"
#include "core/event_center.h"
#include "core/game_libs.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/ui/ui_rect.h"
#include "meta/buffs/buff_component.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/ads/platform_ads_controller.h"

namespace lumora {
namespace {

constexpr float kLessonSeconds = 3;
// Beside the endless button, the level button stands this far in from the left edge.
constexpr float kLevelButtonInset = 35;

TutorialManager& Lessons() { return TutorialManager::Instance(); }
bool Learnt(TUTORIAL_TYPE lesson) { return Lessons().GetTutorialCompleteByType(lesson); }

// The guides lead to endless mode, but a relaunch can drop them half way. A player who does not
// find the way on gets there by the levels.
bool IsEndlessEarned() {
  // Either condition is enough, and a record equal to EndlessLockNum already counts.
  return Learnt(TUTORIAL_TYPE::FirstUpgrade) ||
         Player()._current_max_level_mode_lvl >= ConfigConst::EndlessLockNum;
}

void LeaveFor(UIWindowType window) {
  UIManager::Instance().OpenWindow(window);
  UIManager::Instance().CloseUIPanel(UIPanelType::Menu);
}

void OnClickLevelMode() {
  // Set before the window opens, so the mode is already level based by then.
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::LEVEL_BASE);
  LeaveFor(UIWindowType::LevelBaseMenu);
  Lessons().EndTargetTutorial();
  // After a relaunch the step is not on show; left open, it would come up in the next realm.
  Lessons().SetTutorialCompleteForceByType(TUTORIAL_TYPE::LevelBase, true);
}

// Opens only a dialog over the hub, so the Menu panel stays and no game mode is set here.
void OnClickEndless() {
  UIPanelDialog::Open(
      {.title = "助跑道具选择", .typeDialog = UIPanelDialog::TypeDialog::Sellect_Run});
}

void OnClickSettings() { LeaveFor(UIWindowType::Settings); }

// One tap does one step: without a login it only logs in, and it takes a later tap, once isLogin
// is set, to start the verification.
void OnClickRealName() {
  PlatformAdsController& account = *PlatformAdsController::Instance;
  if (!account.isLogin) {
    account.NormalLogin();
  } else if (Player().isRealVerfied()) {
    UIPanelDialog::Open({.title = "用户已实名", .body = "用户已实名"});
  } else {
    account.RealNameVerified();
  }
}

}  // namespace

LUMORA_SCREEN(UIWindowMain);

void UIWindowMain::OnInit() {
  const auto bind = [this](std::string_view path, void (*handler)()) {
    const auto button = At<CoolDownButton>(path);
    // The handler pointer is copied into the inner lambda, because the parameter is gone by the
    // time of a click.
    button->onClick.Add(this, [handler] { handler(); });
    return button;
  };
  levelButton = bind("levelmode", OnClickLevelMode);
  endLessButton = bind("endlessmode", OnClickEndless);
  settingButton = bind("Right/SettingBtn", OnClickSettings);
  realNameButton = bind("Right/RealNameBtn", OnClickRealName);
  buff = AddComponent<BuffComponent>(At("BuffLayout"));
}

void UIWindowMain::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  CheckOpenEndless();
  CheckOpenMainUI();
  // Has to follow CheckOpenEndless, which hides the button as long as this lesson is not
  // completed; here it is shown again for the lesson.
  if (IsEndlessEarned() && !Learnt(TUTORIAL_TYPE::FirstShowEndless)) {
    Lessons().StartSimpleTutorial(TUTORIAL_TYPE::FirstShowEndless, kLessonSeconds);
    ShowEndless(true);
  }
  DataCenter::Instance().SetIsInMainMenu(true);
  EventCenter::Register(EventTypes::LevelBase, this, &UIWindowMain::ShowTutorialLevelBase);
  EventCenter::Register(EventTypes::OpenEndless, this, &UIWindowMain::CheckOpenEndless);
  EventCenter::Register(EventTypes::RealNameVarifiledSuc, this,
                        &UIWindowMain::CheckShowRealNameBtn);
  UIManager::Instance().OpenUIPanel(UIPanelType::Cultivate);
}

void UIWindowMain::OnDisable(const UIParams& params) {
  UIWindow::OnDisable(params);
  DataCenter::Instance().SetIsInMainMenu(false);
  EventCenter::UnRegisterAll(this);
  UIManager::Instance().CloseUIPanel(UIPanelType::Cultivate, false, {false});
}

void UIWindowMain::CheckOpenEndless() { ShowEndless(Learnt(TUTORIAL_TYPE::FirstShowEndless)); }

// Lays out the level button for both cases. With endless shown, it is anchored and pivoted at the
// left and stands 35 in; alone, it is anchored and pivoted at the middle, with an offset of 0.
void UIWindowMain::ShowEndless(bool shown) {
  endLessButton->object()->SetActive(shown);
  UiRect& rect = *levelButton->object()->Get<UiRect>();
  const Vec2 anchor = shown ? Vec2{0, 0} : Vec2{0.5f, 0};
  rect.SetAnchors({anchor, anchor});
  rect.SetPivot(shown ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
  rect.SetAnchoredX(shown ? kLevelButtonInset : 0);
}

// Walks the first lessons in order and acts on the first one not learnt. With Clean learnt and
// GetOut not, GetOut starts and TempleInfo waits for a later enable. The two middle branches leave
// the buttons and the Menu panel as they are.
void UIWindowMain::CheckOpenMainUI() {
  const auto showControls = [this](bool shown) {
    levelButton->object()->SetActive(shown);
    settingButton->object()->SetActive(shown);
  };
  if (!Learnt(TUTORIAL_TYPE::Clean)) {
    showControls(false);
    UIManager::Instance().CloseUIPanel(UIPanelType::Menu);
  } else if (!Learnt(TUTORIAL_TYPE::GetOut)) {
    Lessons().StartSimpleTutorial(TUTORIAL_TYPE::GetOut, kLessonSeconds);
  } else if (!Learnt(TUTORIAL_TYPE::TempleInfo)) {
    Lessons().StartSimpleTutorial(TUTORIAL_TYPE::TempleInfo, kLessonSeconds);
  } else {
    showControls(true);
    UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
  }
  CheckShowRealNameBtn();
}

// Also runs on the RealNameVarifiledSuc event, so the button can go without the hub being opened
// again.
void UIWindowMain::CheckShowRealNameBtn() {
  GameLibs::SetSafeActive(realNameButton->object(), !Player().isRealVerfied());
}

void UIWindowMain::ShowTutorialLevelBase() {
  // CheckOpenMainUI may have left the button hidden, so it is switched on before the lesson takes
  // it as its target.
  levelButton->object()->SetActive(true);
  Lessons().StartTutorial(TUTORIAL_TYPE::LevelBase, levelButton->object(), levelButton);
}

}  // namespace lumora
