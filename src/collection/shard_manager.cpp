/*
 * Decides which characters' shards may drop and rolls amounts from them. Two lists in the player's
 * record hold the choice, one for roads and one for chests; a refresh drops characters that are
 * owned or have enough shards, tops the list up by random draws and saves. The loot functions roll
 * from what the lists hold, so while a list is empty its rolls give nothing.
 */
#include "collection/shard_manager.h"

#include "core/resources/sprite_pool.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "engine/ui/sprite.h"

namespace lumora {
namespace {

using Rarity = ShardManager::Rarity;
using ShardList = std::vector<SaveGame::ShardSpawn>;

// The `type` of a character whose shards lie on roads, and of one whose shards are also in chests.
constexpr int kRoadType = 5, kChestType = 6;
constexpr int kTotalWeight = 100;
constexpr int kFewestInFirstLoot = 5, kMostInFirstLoot = 15;

const auto& Sheets() { return GameDesign::Instance()._FileLumora_Character; }

// A record without the list gets an empty one, so callers can use the reference without a test.
ShardList& Made(std::optional<ShardList>& list) { return list ? *list : list.emplace(); }
ShardList& RoadList() { return Made(Player()._listShardSpawn); }
ShardList& ChestList() { return Made(Player()._listShardChest); }

bool NeedsNoShards(int character) {
  return ShardManager::IsFullShard(character) || ShardManager::IsOwnedChar(character);
}

void DropFinished(ShardList& list) {
  std::erase_if(list, [](const auto& entry) { return NeedsNoShards(entry._charIndex); });
}

// Draws among the characters that `suits`, twice for each, and keeps one of each rarity.
void TopUp(ShardList& list, size_t most, bool (*suits)(int character, Rarity rarity)) {
  ShardList candidates;
  for (const auto& row : Sheets()._SheetCharacter_shard) {
    const Rarity rarity = ShardManager::toRarity(row.rarity);
    // The id also serves as a position in the shop list and the sheets, so ids and row order have
    // to agree.
    if (suits(row.id, rarity) && !NeedsNoShards(row.id)) {
      candidates.push_back({row.id, ShardManager::getPercent(rarity), rarity});
    }
  }
  // Draws may repeat a candidate, so the list can end short: two candidates get up to four draws,
  // and all four may land on one. With no candidates the loop is skipped and Random::Range never
  // sees an empty range.
  for (size_t draw = 0; draw < 2 * candidates.size() && list.size() < most; ++draw) {
    const auto& drawn = candidates[Random::Range(0, int(candidates.size()))];
    // Counts entries kept from before as well, which also bars a second entry for the same
    // character.
    if (std::ranges::count(list, drawn._rarity, &SaveGame::ShardSpawn::_rarity) == 0) {
      list.push_back(drawn);
    }
  }
}

}  // namespace

LUMORA_COMPONENT(ShardManager);

void ShardManager::Describe(Fields& f) { f("_avtAtlas", _avtAtlas); }

void ShardManager::OnStart() {
  RoadList();
  ChestList();
}

Asset<Sprite> ShardManager::SetSpriteAvatar(int indexChar, int indexSkin) const {
  return SpritePool::Instance().GetSprite(_avtAtlas,
                                          fmt::format("M{}_S{}", indexChar + 1, indexSkin + 1));
}

void ShardManager::RefreshShardSpawnData() {
  // Dropping comes first, to free places and rarities for the new draws.
  DropFinished(RoadList());
  SpawnNewRoadInGameShard();
  SaveGame::_this->DataSave(false);
}

void ShardManager::SpawnNewRoadInGameShard() {
  TopUp(RoadList(), MAX_SHARD_COUNT, [](int character, Rarity rarity) {
    return IsValidRoadChar(character) && rarity != Rarity::epic;
  });
}

void ShardManager::RefreshShardChestData() {
  DropFinished(ChestList());
  RandShardChest();
  SaveGame::_this->DataSave(false);
}

void ShardManager::RandShardChest() {
  TopUp(ChestList(), MAX_SHARD_CHEST, [](int character, Rarity rarity) {
    // The rarity test reads the road list, so the outcome depends on whether the roads were
    // refreshed before.
    return IsValidChestShard(character) && rarity == Rarity::legendary && !IsHaveThisRarity(rarity);
  });
}

std::vector<ShardManager::ShardLoot> ShardManager::randomShardLoot(double numShard) {
  std::vector<ShardLoot> loot;
  // A fraction adds a roll: 2.5 gives three.
  for (int shard = 0; shard < numShard; ++shard) {
    double draw = Random::Range(0, kTotalWeight);
    for (const auto& entry : RoadList()) {
      // With weights 50, 30 and 20, a draw of 60 leaves 10 after the first entry and -20 after the
      // second, which wins. If the weights total less than 100, a high draw wins nothing.
      if ((draw -= entry._percent) >= 0) continue;
      const auto held = std::ranges::find(loot, entry._charIndex, &ShardLoot::charIndex);
      if (held != loot.end()) {
        ++held->num;
      } else {
        // Only the first hit on a character brings 5 to 15 shards; each later one adds 1.
        loot.push_back({entry._charIndex, Random::Range(kFewestInFirstLoot, kMostInFirstLoot + 1)});
      }
      break;
    }
  }
  return loot;
}

std::vector<ShardManager::ShardLoot> ShardManager::randomShardChest(double numShard) {
  if (numShard <= 0 || ChestList().empty()) return {};
  return {{ChestList().front()._charIndex, int(std::ceil(numShard))}};
}

bool ShardManager::IsFullShard(int character) {
  return Player().listCharacterShop.at(character).currentShard >=
         Sheets()._SheetCharacter_shard[character].shard;
}

bool ShardManager::IsOwnedChar(int character) {
  return Player().listCharacterShop.at(character).IsOwned();
}

bool ShardManager::IsValidRoadChar(int character) {
  return Sheets()._SheetCharacter[character].type == kRoadType || IsValidChestShard(character);
}

bool ShardManager::IsValidChestShard(int character) {
  return Sheets()._SheetCharacter[character].type == kChestType;
}

bool ShardManager::IsHaveThisRarity(Rarity rarity) {
  return std::ranges::count(RoadList(), rarity, &SaveGame::ShardSpawn::_rarity) > 0;
}

Rarity ShardManager::toRarity(std::string_view text) {
  for (const Rarity rarity : {Rarity::common, Rarity::rare, Rarity::legendary, Rarity::epic}) {
    if (text.find(EnumName(rarity)) != text.npos) return rarity;
  }
  return Rarity::none;
}

float ShardManager::getPercent(Rarity rarity) {
  switch (rarity) {
    case Rarity::common:
      return 50;
    case Rarity::rare:
      return 30;
    case Rarity::legendary:
    case Rarity::none:
      return 20;
    default:
      return 0;
  }
}

}  // namespace lumora
