// Looking at any realm at any stage of its rebuilding.
#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "data/save/player_record.h"
#include "drive/driver.h"

namespace lumora {
namespace {

// Stage 0 is the rubble and 1 the cleared ground; each further one adds a step, and 10 the light.
Json RealmCommand(Driver&, Arguments& arguments) {
  const std::optional<WorldMap> world = ParseEnum<WorldMap>(arguments.Word());
  if (!world) throw Fault("there is no such world");
  if (!GameManagerConrol::LoadComplete) throw Fault("the game has not loaded yet");
  const int stage = int(arguments.Number());
  auto& realm = SaveGame::_this->GetCultivateItem(*world);
  realm.cleanFinished = stage > 0;
  for (int step = 0; step < realm.kSteps; ++step) realm.unlockProgress[step] = stage > step + 1;
  realm.unlockedAll = std::clamp(stage - realm.kSteps, realm.kUnfinished, realm.kLit);
  GameManagerConrol::Instance->ChangeThemeInUI(*world);
  EventCenter::BroadCast(EventTypes::CultivateThemeChange);
  return {};
}

LUMORA_DRIVE_COMMAND("realm", RealmCommand);

}  // namespace
}  // namespace lumora
