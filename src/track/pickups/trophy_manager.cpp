/*
 * Fills the track's pickup spots and credits what the runner takes. AddTrophy has Choose pick a
 * template or refuse the spot, then places a copy and lists it in ListTrophy under its road's
 * index. Destroy and ReSpawn discard from that list, and HasChestRoadDie searches it. OnTakeTrophy
 * passes a take on to the chest count, the star record and the runner.
 */
#include "track/pickups/trophy_manager.h"

#include "core/data_center.h"
#include "core/game_mode.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "runner/main_character.h"
#include "track/pickups/coin_hit_character.h"
#include "track/pickups/trophy.h"

namespace lumora {
namespace {

using enum ItemConfig::TypeItem;

constexpr float kRadius = 1;
constexpr float kChestRadius = 1.8f;
constexpr int kDoubleStarOdds = 101;

}  // namespace

LUMORA_COMPONENT(TrophyManager);

void TrophyManager::Describe(Fields& f) {
  f("showChestType", showChestType)("Mapitems", Mapitems);
  f("_bossWeaponItem", _bossWeaponItem)("_rateStar", _rateStar);
  f("_starItem", _starItem)("_percentStar", _percentStar);
  f("_coinMagnetItem", _coinMagnetItem)("_percentCoin", _percentCoin);
  f("_chestItem", _chestItem)("_percentChest", _percentChest);
  f("_shardItem", _shardItem)("_percentShard", _percentShard);
}

void TrophyManager::Init() {
  RestChestTimer();
  ReSpawn(false);
}

bool TrophyManager::AddTrophy(Ref<ItemConfig> item, Vec3 position, int segmentIndex) {
  // A refused spot returns before the item's radius is touched. An accepted star or chest may
  // already have changed the star rule or the chest timer here.
  const Ref<Trophy> model = Choose(*item);
  if (!model) return false;
  if (item->_typeItem != _CoinMagnet) {
    item->_radius = item->_typeItem == _Chest ? kChestRadius : kRadius;
  }
  ListTrophy.push_back(Instantiate(model, object()));
  ListTrophy.back()->Init(item, 1, position, segmentIndex, false);
  return true;
}

Ref<Trophy> TrophyManager::Choose(const ItemConfig& item) {
  const int roll = Random::Range(1, 100);
  switch (item._typeItem) {
    case _Star_:
      return AcceptStar(roll) ? _starItem : nullptr;
    case _CoinMagnet:
      // With a share of 50, a roll of 50 places the magnet and 51 leaves the spot empty.
      return roll <= _percentCoin ? _coinMagnetItem : nullptr;
    case _Chest:
      return AcceptChest(item, roll) ? _chestItem : nullptr;
    case _BossWeapon:
      return _bossWeaponItem;
    case _Shard:
      return _shardItem;
    case _RateStar:
      return _rateStar;
    case _Sand:
      return Mapitems[0];
    case _Snow:
      return Mapitems[1];
    case _Feather:
      return Mapitems[2];
    case _Leaf:
      return Mapitems[3];
    case _Flame:
      return Mapitems[4];
    case _Mineral:
      return Mapitems[5];
  }
  // A type without a case gives an empty reference, which AddTrophy reports as false.
  return {};
}

bool TrophyManager::AcceptStar(int roll) {
  // Outside endless mode, or until the tutorial is finished, each star is accepted and the star
  // rule stays as it was.
  if (!InEndlessMode() || !Player().FinishTutorialLevel) return true;
  if (roll > _percentStar) return false;
  Player()._starRule._active = false;
  Player()._starRule.SetTime();
  return true;
}

void TrophyManager::OnTakeTrophy(ItemConfig::TypeItem type, int rateStarID) {
  if (type == _Chest) TakeChest();
  if (type == _RateStar) {
    // Rate star IDs count from 1 and the saved states from 0, so ID 1 marks state 0.
    DataCenter::Instance().CurrentStarData.SetStarState(rateStarID - 1,
                                                        SaveGame::RateStarLevel::StarState::Got);
  }
  const bool doubled = type == _Star_ && Random::Range(0, kDoubleStarOdds) == 0;
  MainCharacter::_this->OnTakeTrophy(type, doubled ? 2 : 1);
  if (CoinHitCharacter::Instace) CoinHitCharacter::Instace->AddHitCoin();
}

void TrophyManager::Destroy(int segmentIndex) {
  std::erase_if(ListTrophy, [&](const Ref<Trophy>& trophy) {
    // References to pickups already destroyed are dropped too, whichever road they belonged to.
    if (!trophy) return true;
    if (trophy->SegmentIndex != segmentIndex) return false;
    trophy->Discard();
    return true;
  });
}

void TrophyManager::ReSpawn(bool starGame) {
  if (starGame) return;
  // The list is emptied before the first Discard, so whatever that sets off finds no pickups
  // listed.
  for (const auto& trophy : std::exchange(ListTrophy, {})) {
    if (trophy) trophy->Discard();
  }
}

bool TrophyManager::HasChestRoadDie(const std::string& roadName) const {
  return std::ranges::any_of(ListTrophy, [&](const Ref<Trophy>& trophy) {
    // A chest hidden by TakeChest stays listed but no longer counts. Is() also proves _items
    // non-null for the line below.
    return trophy && trophy->object()->activeSelf() && trophy->Is(_Chest) &&
           trophy->_items->_inRoad == roadName;
  });
}

}  // namespace lumora
