// Where the game stands.
#include "core/data_center.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "drive/driver.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

// The answer is an empty value when there is no runner, so a script can tell that apart from a
// runner standing at the origin.
Json RunnerState() {
  const MainCharacter* runner = MainCharacter::_this;
  if (!runner) return {};
  const Vec3 at = runner->object()->position();
  return Json::Object(
      {{"x", at.x}, {"y", at.y}, {"z", at.z}, {"state", EnumName(runner->_characterState())}});
}

// This only reads and plays no frame, so it tells how things stood after the last step. It can be
// asked before the game has loaded: the world, which comes from the player's record, is left empty
// until then, and so is the window while none is shown.
Json StateCommand(Driver&, Arguments&) {
  const auto window = UIManager::Instance().ShownWindow();
  Json panels = Json::Array();
  for (const UIPanelType panel : UIManager::Instance().OpenPanels()) panels.Add(EnumName(panel));
  const bool loaded = Driver::GameLoaded();
  return Json::Object({{"loaded", loaded},
                       {"window", window ? Json(EnumName(*window)) : Json()},
                       {"panels", panels},
                       {"timeScale", Time::scale()},
                       {"playing", DataCenter::Instance().IsPlayGame()},
                       {"world", loaded ? Json(EnumName(Player().CurrentTheme())) : Json()},
                       {"runner", RunnerState()},
                       {"objects", CountSceneObjects()},
                       {"errors", log::ErrorCount()}});
}

LUMORA_DRIVE_COMMAND("state", StateCommand);

}  // namespace
}  // namespace lumora
