/*
 * Offers two ways on from a failed level: play it again, or go back to the level map. The handlers
 * are bound on enable and removed on disable, so a window shown twice does not act twice on one
 * tap.
 */
#include "screens/results/ui_window_level_fail.h"

#include "core/game_manager_conrol.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"

namespace lumora {

LUMORA_SCREEN(UIWindowLevelFail);

void UIWindowLevelFail::OnInit() {
  _TryAgainButton = At<CoolDownButton>("ThisLevelBtn");
  _GotoMainMenuButton = At<CoolDownButton>("GoToMainMenuBtn");
}

void UIWindowLevelFail::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  GameManagerConrol::Instance->ActualDie();
  _TryAgainButton->onClick.Add(this, &UIWindowLevelFail::OnClickTryAgain);
  _GotoMainMenuButton->onClick.Add(this, &UIWindowLevelFail::OnClickGotoMainMenu);
}

void UIWindowLevelFail::OnDisable(const UIParams& params) {
  _TryAgainButton->onClick.RemoveAll(this);
  _GotoMainMenuButton->onClick.RemoveAll(this);
  UIWindow::OnDisable(params);
}

void UIWindowLevelFail::OnClickTryAgain() {
  // The current level index has not been changed here, so the same level starts again.
  GameManagerConrol::Instance->StartGameLevelMode(Player()._current_level_mode_lvl);
}

void UIWindowLevelFail::OnClickGotoMainMenu() {
  UIManager::Instance().OpenWindow(UIWindowType::LevelBaseMenu);
}

}  // namespace lumora
