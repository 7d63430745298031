// Keeps the world materials that lie on endless roads, and draws which one each spot gets.
#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "track/pickups/item_config.h"

namespace lumora {

class Trophy;

class MapItemsPool : public Behaviour {
 public:
  // The rows are sand, snow, feather, leaf, flame and mineral.
  static constexpr int kRows = 6;
  static inline Ref<MapItemsPool> _this;

  void Describe(Fields& f) override;
  void Init();
  void InitProbValue();
  // Draws a row from those that the rebuilt realms have unlocked.
  int CheckCurrentType() const;

  Ref<Trophy> SpawnMapItems(Vec3 position, int segmentIndex);
  void DespwawnMapItems(Ref<Trophy> drop);
  void DespawnByIndex(int segmentIndex);
  void ResetPool();
  // Makes every pooled drop anew as the current world's material.
  void ResetModel();

  std::vector<Ref<Trophy>> MapItemsListActive;
  std::vector<Ref<Trophy>> MapItemsListInActive;

 private:
  void Awake() override;

  int prewarmNum = 0;
  int maxPoolCapacity = -1;
  std::array<Ref<Trophy>, kRows> _MapItemsModel;
  std::array<ItemConfig::TypeItem, kRows> typeItems{};
  Ref<ItemConfig> MapItemConfig;  // shared by every drop
  int AppearProp = 0;
  int DisappearProp = 0;  // percent
  std::array<int, kRows> ItemsProbNone{}, ItemsProbDouble{}, ItemsProbCommon{};
  std::array<int, kRows> ItemsProp{};  // running totals of the weights
};

}  // namespace lumora
