// Looking at a run in any world and at any time of day.
#include "core/game_manager_conrol.h"
#include "drive/driver.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

Json WorldCommand(Driver&, Arguments& arguments) {
  const std::optional<WorldMap> world = ParseEnum<WorldMap>(arguments.Word());
  if (!world) throw Fault("there is no such world");
  if (!GameManagerConrol::LoadComplete) throw Fault("the game has not loaded yet");
  GameManagerConrol::Instance->ChangeTheme(*world, false);
  if (!arguments.empty()) SunFollow::_this->SetTargetIndex(int(arguments.Number()));
  return {};
}

LUMORA_DRIVE_COMMAND("world", WorldCommand);

}  // namespace
}  // namespace lumora
