// Starts a boost without its button or its item, to look at it.
#include "drive/driver.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

Json BoostCommand(Driver&, Arguments& arguments) {
  const Ref<MainCharacter> runner = MainCharacter::_this;
  if (!runner || !runner->_isInited || runner->IsDie()) throw Fault("no run is in play");
  const std::string kind = arguments.Word();
  if (kind == "slow") {
    runner->StartSlow();
  } else if (kind == "magnet") {
    runner->StarCoinMagnet();
  } else if (kind == "invincible") {
    runner->StartInvincible();
  } else {
    throw Fault("boost what: slow, magnet or invincible");
  }
  return {};
}

LUMORA_DRIVE_COMMAND("boost", BoostCommand);

}  // namespace
}  // namespace lumora
