// Starting runs, and playing them.
#include "core/game_manager_conrol.h"
#include "core/ui/ui_manager.h"
#include "drive/autopilot/autopilot.h"
#include "drive/driver.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"

namespace lumora {
namespace {

using Variant = UIWindowInGame::INGAME_WINDOW_TYPE;

Json StartCommand(Driver& driver, Arguments& arguments) {
  if (!GameManagerConrol::LoadComplete) throw Fault("the game has not loaded yet");
  const std::string mode = arguments.Word();
  const int level = mode == "level" ? int(arguments.Number()) : 0;
  if (mode != "level" && mode != "endless" && mode != "hunt") {
    throw Fault("start what: level N, endless or hunt");
  }

  // No play button is shown during a run, so one that is under way is left as the pause panel does.
  GameManagerConrol& game = *GameManagerConrol::Instance;
  if (MainCharacter& runner = *MainCharacter::_this; runner._isInited) {
    runner.ResumeGame();
    runner.OnDie(MainCharacter::enumTypeDie::WannaBack);
    game.ActualDie();
  }

  UIManager& screens = UIManager::Instance();
  if (mode == "level") {
    if (!game.StartGameLevelMode(level - 1)) return {};
  } else if (mode == "endless") {
    game.StartGameEndless();
    GameManagerConrol::SpendChosenBoosts();
    screens.OpenWindow(UIWindowType::InGame, {Variant::ENDLESS});
  } else {
    game.StartGameTH();
    screens.OpenWindow(UIWindowType::InGame, {Variant::WEEKLY_GAME});
  }
  screens.CloseUIPanel(UIPanelType::Menu);
  driver.Step();
  return {};
}

Json AutoplayCommand(Driver& driver, Arguments& arguments) {
  Autopilot(driver).Play(arguments.Seconds());
  return driver.Execute("state");
}

LUMORA_DRIVE_COMMAND("start", StartCommand);
LUMORA_DRIVE_COMMAND("autoplay", AutoplayCommand);

}  // namespace
}  // namespace lumora
