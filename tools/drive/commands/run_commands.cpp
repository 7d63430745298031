// Starting runs, and playing them.
#include "core/game_manager_conrol.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "drive/autopilot/autopilot.h"
#include "drive/driver.h"
#include "meta/hunt/ui_window_treature_hunt.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

constexpr double kLongestWayToHub = 30;

// The level counted from 0.
int ReadLevel(Arguments& arguments) {
  const double number = arguments.Number();
  if (number < 1 || number > SaveGame::GetMaxLevel() || number != std::trunc(number)) {
    throw Fault(fmt::format("the levels are 1 to {}", SaveGame::GetMaxLevel()));
  }
  return int(number) - 1;
}

// No play button is shown while the game loads, during the opening or in a run. The first two are
// sat through, and a run is left as the pause panel leaves it.
void GetWithinReachOfPlayButtons(Driver& driver) {
  const auto hasWindow = [] { return Driver::GameLoaded() && UIManager::Instance().ShownWindow(); };
  if (!driver.WaitUntil(hasWindow, kLongestWayToHub)) throw Fault("the game has not loaded");
  if (MainCharacter& runner = *MainCharacter::_this; runner._isInited) {
    runner.ResumeGame();
    runner.OnDie(MainCharacter::enumTypeDie::WannaBack);
    GameManagerConrol::Instance->ActualDie();
  }
}

Json StartCommand(Driver& driver, Arguments& arguments) {
  const std::string mode = arguments.Word();
  const int level = mode == "level" ? ReadLevel(arguments) : 0;
  if (mode != "level" && mode != "endless" && mode != "hunt") {
    throw Fault("start what: level N, endless or hunt");
  }
  GetWithinReachOfPlayButtons(driver);

  if (mode == "level") {
    if (!GameManagerConrol::Instance->StartGameLevelMode(level)) return {};
    UIManager::Instance().CloseUIPanel(UIPanelType::Menu);
  } else if (mode == "endless") {
    UIPanelDialog::StartEndlessRun();
  } else {
    using enum DataCenter::TypePlayEvent;
    UIWindowTreatureHunt::StartHunt(Player()._specialEvent.IsFree() ? PLAY_FREE : PLAY_STAR);
  }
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
