/*
 * Lists a card's fields by name and keeps the lock object's visibility in step with `isLock`.
 */
#include "meta/realms/world_interface.h"

namespace lumora {

LUMORA_COMPONENT(WorldInterface);

void WorldInterface::Describe(Fields& f) {
  f("_lock", _lock)("_bg", _bg)("_dark", _dark)("_rect", _rect)("_scale", _scale)("_map", _map);
}

void WorldInterface::SetLock(bool value) {
  isLock = value;
  _lock->SetActive(value);
}

}  // namespace lumora
