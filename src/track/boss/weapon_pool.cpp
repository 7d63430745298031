/*
 * Lends out weapons and takes them back, moving them between an active and an inactive list. Awake
 * must run before SpawnWeapon, since it publishes the instance and makes sure there is an item
 * config to hand to each weapon. Weapons go back singly, by the segment they lie on, or all
 * together, and each of these ways ends in the same return call.
 */
#include "track/boss/weapon_pool.h"

#include "track/boss/weapon_rotate_around_and_attack.h"
#include "track/pickups/trophy.h"
#include "track/pool_lists.h"

namespace lumora {

LUMORA_COMPONENT(WeaponPool);

void WeaponPool::Describe(Fields& f) {
  f("prewarmNum", prewarmNum)("maxPoolCapacity", maxPoolCapacity);
  f("_WeaponModel", _WeaponModel)("BossItemConfig", BossItemConfig);
}

void WeaponPool::Awake() {
  _this = this;
  prewarmNum = pool::LimitPrewarm(prewarmNum, maxPoolCapacity);
  // A config that is already set wins. Otherwise one is added to the pool's own object and typed
  // as a boss weapon.
  if (BossItemConfig) return;
  BossItemConfig = object()->Add<ItemConfig>();
  BossItemConfig->_typeItem = ItemConfig::TypeItem::_BossWeapon;
}

void WeaponPool::Init() { pool::Prewarm(WeaponListInActive, _WeaponModel, prewarmNum, object()); }

Ref<Trophy> WeaponPool::SpawnWeapon(Vec3 position, int segmentIndex) {
  const Ref<Trophy> weapon =
      pool::Take(WeaponListActive, WeaponListInActive, _WeaponModel, object());
  // It may have been cleared away in mid-flight.
  if (const auto flight = weapon->object()->Get<WeaponRotateAroundAndAttack>())
    flight->PauseAnimation();
  weapon->Init(BossItemConfig, 1, position, segmentIndex, false);
  return weapon;
}

void WeaponPool::DespwawnWeapon(Ref<Trophy> trophy) {
  pool::Return(WeaponListActive, WeaponListInActive, trophy, maxPoolCapacity);
}

void WeaponPool::DespawnByIndex(int segmentIndex) {
  const auto onRoad = [&](const Trophy& weapon) { return weapon.SegmentIndex == segmentIndex; };
  for (const auto& weapon : pool::Placed(WeaponListActive, onRoad)) DespwawnWeapon(weapon);
}

void WeaponPool::ResetPool() {
  for (const auto& weapon : pool::Placed(WeaponListActive)) DespwawnWeapon(weapon);
}

}  // namespace lumora
