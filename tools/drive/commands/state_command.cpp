// Where the game stands.
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace lumora {
namespace {

Json StateCommand(Driver&, Arguments&) {
  // TODO(later): loaded, window, panels, playing, world and runner.
  return Json::Object({{"timeScale", Time::scale()},
                       {"objects", CountSceneObjects()},
                       {"errors", log::ErrorCount()}});
}

LUMORA_DRIVE_COMMAND("state", StateCommand);

}  // namespace
}  // namespace lumora
