// What a road piece puts on its spots when it is placed, by mode.
#include "core/data_center.h"
#include "core/game_mode.h"
#include "data/config/config_const.h"
#include "engine/base/random.h"
#include "track/boss/weapon_group.h"
#include "track/hints/high_jump_hint.h"
#include "track/hints/high_jump_hint_pool.h"
#include "track/pickups/group_coin_obstacle.h"
#include "track/pickups/item_config.h"
#include "track/pickups/map_items_group.h"
#include "track/pickups/trophy_manager.h"
#include "track/roads/road_model.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

using enum ItemConfig::TypeItem;

Ref<ItemConfig> ItemOn(Ref<Object> spot) { return spot ? spot->Get<ItemConfig>() : nullptr; }

// An empty spot or one without an ItemConfig holds nothing, so callers need no check of their own.
bool Holds(Ref<Object> spot, ItemConfig::TypeItem type) {
  const Ref<ItemConfig> item = ItemOn(spot);
  return item && item->_typeItem == type;
}

// The indices [first, second) of the spots to use: all, or one at random.
std::pair<int, int> Choose(size_t count, bool justOne) {
  // An empty list gives the empty range 0 to 0 without a draw. With three spots and a draw of 1,
  // the range is 1 to 2, which is the middle spot alone.
  if (!justOne || count == 0) return {0, int(count)};
  const int index = Random::Range(0, int(count));
  return {index, index + 1};
}

// Serves coin, weapon and map item groups alike; all it asks of them is `object()` and an Init
// that takes the spawn index.
template <class Group>
void Fill(const Ref<Group>& group, int spawnIndex) {
  if (!group) return;
  group->object()->SetActive(true);
  group->Init(spawnIndex);
}

}  // namespace

// Whatever is placed here goes under `_indexSpawn_1`, so that key must be set first.
// SegmentManager::ReturnContents later takes the things back by the same key.
void RoadModel::FillSpots() {
  // The treasure hunt pays at its checkpoints and has nothing lying on the road.
  if (!SegmentManager::_this->_isSpecialEvent) {
    PlaceCoins(InLevelMode());
    InLevelMode() ? OfferLevelPickups() : OfferStars();
    OfferMagnets();
    for (const auto& spot : ListBossWeapon) {
      if (Holds(spot, _BossWeapon)) Offer(spot);
    }
    for (const auto& group : ListBossWeaponGroup) Fill(group, _indexSpawn_1);
    if (!InLevelMode()) {
      for (const auto& group : ListMapItemsGroup) Fill(group, _indexSpawn_1);
    }
  }
  // Jump hints lie outside the mode checks, so a treasure hunt gets them too.
  for (const auto& hint : _listHighJumpHint) {
    if (!hint) continue;
    const Object& marker = *hint->object();
    HighJumpHintPool::_this->Spawn(marker.position(), marker.rotation(), marker.localScale().x,
                                   _indexSpawn_1);
  }
}

// Levels fill every group, whatever `_randomCoin` says. The loop covers the whole list and not
// just the chosen range, because a reused piece may still have a group switched on from its last
// placement.
void RoadModel::PlaceCoins(bool levelMode) {
  const auto [from, to] = Choose(_listGroupCoinObstacle.size(), _randomCoin && !levelMode);
  for (int i = 0; i < int(_listGroupCoinObstacle.size()); ++i) {
    const Ref<GroupCoinObstacle>& group = _listGroupCoinObstacle[i];
    if (i >= from && i < to) {
      Fill(group, _indexSpawn_1);
    } else if (group) {
      group->object()->SetActive(false);
    }
  }
}

// The draw is made before the spot is looked at: if it falls on a shard or on a spot without an
// item, the piece offers no star this time.
void RoadModel::OfferStars() {
  const auto [from, to] = Choose(ListTrophyPosition.size(), _randomStar);
  for (int i = from; i < to; ++i) {
    const Ref<ItemConfig> item = ItemOn(ListTrophyPosition[i]);
    if (item && item->_typeItem != _Shard) AddStar_Chest(item, i, object()->name);
  }
}

// Shards are offered in boss levels alone, rate stars in any level, provided the save data still
// marks them as to be collected.
void RoadModel::OfferLevelPickups() {
  if (ConfigConst::CheckIfBossLevel()) {
    for (const auto& spot : ListTrophyPosition) {
      if (Holds(spot, _Shard)) Offer(spot);
    }
  }
  log::Info(" Ready to Add Rate Star");
  for (const auto& spot : ListTrophyPosition) {
    if (!Holds(spot, _RateStar)) continue;
    log::Info("Ready to RoadModel If");
    // Star IDs count from 1 and the saved states from 0, so ID 1 reads state 0.
    const auto state =
        DataCenter::Instance().CurrentStarData.GetStarState(ItemOn(spot)->_rateStarID - 1);
    if (state == SaveGame::RateStarLevel::StarState::NeedToGet) Offer(spot);
  }
}

void RoadModel::OfferMagnets() {
  const auto [from, to] = Choose(_listCoinMagnet.size(), _randomCoinMagnet);
  for (int i = from; i < to; ++i) {
    if (Holds(_listCoinMagnet[i], _CoinMagnet)) Offer(_listCoinMagnet[i]);
  }
}

// The spot must exist and carry an ItemConfig. Callers make sure of both with Holds.
void RoadModel::Offer(Ref<Object> spot) {
  TrophyManager::_this->AddTrophy(ItemOn(spot), spot->position(), _indexSpawn_1);
}

// `index` is a place in the full `ListTrophyPosition`, and `at` throws when it is out of range.
// The type is written to the item before each offer, so the item keeps the type that was offered
// last.
void RoadModel::AddStar_Chest(Ref<ItemConfig> item, int index, const std::string& name) {
  const Ref<Object> spot = ListTrophyPosition.at(index);
  if (!item) item = spot->Add<ItemConfig>();
  item->_inRoad = name;
  const auto offerAs = [&](ItemConfig::TypeItem type) {
    item->_typeItem = type;
    return TrophyManager::_this->AddTrophy(item, spot->position(), _indexSpawn_1);
  };

  const ItemConfig::TypeItem type = item->_typeItem;
  // Shards, and stars in a level, are offered as they are and have no chest to fall back from or
  // to.
  if (type == _Shard || (type == _Star_ && InLevelMode())) {
    offerAs(type);
  } else if (type == _Star_ || type == _Chest) {
    // A refused chest leaves the item typed as a star. The branch takes both types, so at the next
    // placement outside a level the spot can be a chest again.
    if (!offerAs(_Chest)) offerAs(_Star_);
  }
}

}  // namespace lumora
