// Where the game stands.
#include "core/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

Json StateCommand(Driver&, Arguments&) {
  const auto window = UIManager::Instance().ShownWindow();
  Json panels = Json::Array();
  for (const UIPanelType panel : UIManager::Instance().OpenPanels()) panels.Add(EnumName(panel));
  // TODO(later): loaded, playing, world and runner.
  return Json::Object({{"window", window ? Json(EnumName(*window)) : Json()},
                       {"panels", panels},
                       {"timeScale", Time::scale()},
                       {"objects", CountSceneObjects()},
                       {"errors", log::ErrorCount()}});
}

LUMORA_DRIVE_COMMAND("state", StateCommand);

}  // namespace
}  // namespace lumora
