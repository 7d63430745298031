/*
 * Draws a world material for each spot by weight and keeps the drops in active and inactive lists.
 * InitProbValue copies the weights and builds running totals, CheckCurrentType looks up a random
 * number in them, and SpawnMapItems takes a drop of that material and rolls whether it shows and
 * whether it is doubled. Awake must come before Init, and Init before the first spawn.
 */
#include "track/pickups/map_items_pool.h"

#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "track/pickups/trophy.h"
#include "track/pool_lists.h"
#include "track/theme/texture_manager.h"

namespace lumora {
namespace {

// The first material is always to be had; each further one once the realm before it is lit.
bool IsUnlocked(int row) {
  // Testing row 0 first also keeps the lookup from indexing ThemeOrder at -1.
  return row == 0 ||
         SaveGame::_this->GetCultivateItem(ConfigConst::ThemeOrder[row - 1]).unlockedAll ==
             SaveGame::CultivateBuildProgressInfo::kLit;
}

}  // namespace

LUMORA_COMPONENT(MapItemsPool);

void MapItemsPool::Describe(Fields& f) {
  f("prewarmNum", prewarmNum)("maxPoolCapacity", maxPoolCapacity);
  f("_MapItemsModel", _MapItemsModel)("typeItems", typeItems);
}

void MapItemsPool::Awake() {
  _this = this;
  prewarmNum = pool::LimitPrewarm(prewarmNum, maxPoolCapacity);
  MapItemConfig = object()->Add<ItemConfig>();
  MapItemConfig->_typeItem = ItemConfig::TypeItem::_Sand;
}

void MapItemsPool::Init() {
  pool::Prewarm(MapItemsListInActive, _MapItemsModel[0], prewarmNum, object());
  InitProbValue();
}

void MapItemsPool::InitProbValue() {
  const auto& tables = GameDesign::Instance()._FileLumoran_Elixir;
  int total = 0;
  for (int row = 0; row < kRows; ++row) {
    const design::MaterialDropRow& material = tables._Sheetmaterial[row];
    ItemsProbCommon[row] = material.common;
    ItemsProbDouble[row] = material.doubleper;
    ItemsProbNone[row] = material.none;
    // Each entry is the exclusive upper end of its row's share: row weights of 10, 20 and 30 give
    // 10, 30 and 60.
    ItemsProp[row] = total += material.common + material.doubleper;
  }
  AppearProp = tables._Sheetdropweight[0].weight;
  DisappearProp = tables._Sheetdropweight[1].weight;
}

int MapItemsPool::CheckCurrentType() const {
  int total = 0;
  for (int row = 0; row < kRows; ++row) {
    if (IsUnlocked(row)) total += ItemsProbCommon[row] + ItemsProbDouble[row];
  }
  // Finds the first running total above the number drawn. With totals of 10, 30 and 60, a 9 gives
  // row 0 and a 10 gives row 1. Summing just the unlocked weights keeps locked rows out of reach
  // as long as the unlocked ones run without a gap from row 0.
  const auto drawn = std::ranges::upper_bound(ItemsProp, Random::Range(0, total));
  return drawn != ItemsProp.end() ? int(drawn - ItemsProp.begin()) : 0;
}

Ref<Trophy> MapItemsPool::SpawnMapItems(Vec3 position, int segmentIndex) {
  const int row = CheckCurrentType();
  MapItemConfig->_typeItem = typeItems[row];
  const Ref<Trophy> model = _MapItemsModel[row];
  const Ref<Trophy> drop =
      pool::Take(MapItemsListActive, MapItemsListInActive, model, object(),
                 [&](const Trophy& idle) { return idle.object()->tag == model->object()->tag; });

  // With DisappearProp at 30, draws of 0 to 29 hide the drop.
  const bool shown = Random::Range(0, 100) >= DisappearProp;
  const int common = ItemsProbCommon[row];
  // The doubled share lies above the common one: with weights of 80 and 20, a roll of 80 or more
  // doubles. A hidden drop is never doubled.
  const bool doubled = shown && Random::Range(0, common + ItemsProbDouble[row]) >= common;
  drop->Init(MapItemConfig, 1, position, segmentIndex, doubled);
  // A hidden drop still carries its segment index, so it can be returned with its road like the
  // others.
  drop->object()->SetActive(shown);

  const std::string_view kind = EnumName(typeItems[row]);
  log::Info("{}{}", shown ? "掉落" : "不掉落", kind);
  if (shown) log::Info("掉落{}{}", kind, doubled ? "双倍" : "非双倍");
  return drop;
}

void MapItemsPool::DespwawnMapItems(Ref<Trophy> drop) {
  pool::Return(MapItemsListActive, MapItemsListInActive, drop, maxPoolCapacity);
}

void MapItemsPool::DespawnByIndex(int segmentIndex) {
  const auto onRoad = [&](const Trophy& drop) { return drop.SegmentIndex == segmentIndex; };
  for (const auto& drop : pool::Placed(MapItemsListActive, onRoad)) DespwawnMapItems(drop);
}

void MapItemsPool::ResetPool() {
  for (const auto& drop : pool::Placed(MapItemsListActive)) DespwawnMapItems(drop);
}

void MapItemsPool::ResetModel() {
  // The index is checked here, before a drop has been replaced.
  const Ref<Trophy> model = _MapItemsModel.at(TextureManager::Instance->GetMapIndex());
  for (auto* list : {&MapItemsListActive, &MapItemsListInActive}) {
    for (Ref<Trophy>& drop : *list) {
      // The new drop takes over the old one's slot in the list, and the old one stays at hand so
      // that its position, segment, shine and visibility can be copied before it is discarded.
      const Ref<Trophy> old = std::exchange(drop, pool::Make(model, object()));
      drop->Init(MapItemConfig, 1, old->object()->position(), old->SegmentIndex, old->IsShining());
      drop->object()->SetActive(old->object()->activeSelf());
      old->Discard();
    }
  }
}

}  // namespace lumora
