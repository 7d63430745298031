// Keeps the weapons that lie on a boss's road.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class ItemConfig;
class Trophy;

class WeaponPool : public Behaviour {
 public:
  static inline Ref<WeaponPool> _this;

  void Describe(Fields& f) override;
  void Init();

  Ref<Trophy> SpawnWeapon(Vec3 position, int segmentIndex);
  void DespwawnWeapon(Ref<Trophy> trophy);
  void DespawnByIndex(int segmentIndex);
  void ResetPool();

  std::vector<Ref<Trophy>> WeaponListActive;
  std::vector<Ref<Trophy>> WeaponListInActive;

 private:
  void Awake() override;

  int prewarmNum = 0;
  int maxPoolCapacity = -1;
  Ref<Trophy> _WeaponModel;
  Ref<ItemConfig> BossItemConfig;  // shared by every weapon
};

}  // namespace lumora
