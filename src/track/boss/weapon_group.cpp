/*
 * Lays one pooled weapon on each spot of a road segment and marks it with that segment's index, by
 * which the pool can later take it back.
 */
#include "track/boss/weapon_group.h"

#include "track/boss/weapon_pool.h"
#include "track/pool_lists.h"

namespace lumora {

LUMORA_COMPONENT(WeaponGroup);

void WeaponGroup::Describe(Fields& f) {
  f("MagnusRadius", MagnusRadius)("IsEnableTrickShotGold", IsEnableTrickShotGold);
  f("weaponPosList", weaponPosList);
}

void WeaponGroup::Init(int segmentIndex) {
  for (const Vec3& spot : pool::Spots(*object(), weaponPosList)) {
    WeaponPool::_this->SpawnWeapon(spot, segmentIndex);
  }
  object()->SetActive(false);
}

}  // namespace lumora
