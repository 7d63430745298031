// Keeps the saved lists of characters whose shards may drop, and rolls loot from them.
#pragma once

#include <string_view>
#include <vector>

#include "data/save/collection_records.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class SpriteAtlas;
class Sprite;

class ShardManager : public Behaviour {
 public:
  using Rarity = SaveGame::ShardSpawn::enumRarity;
  struct ShardLoot {
    int charIndex = 0;
    int num = 0;
  };

  static constexpr int MAX_SHARD_COUNT = 3;
  static constexpr int MAX_SHARD_CHEST = 1;
  static inline Ref<ShardManager> instance;

  void Describe(Fields& f) override;

  Asset<Sprite> SetSpriteAvatar(int indexChar, int indexSkin) const;

  // Each refresh drops the characters that need no more shards and tops its list up.
  static void RefreshShardSpawnData();
  static void SpawnNewRoadInGameShard();
  static void RefreshShardChestData();
  static void RandShardChest();
  static std::vector<ShardLoot> randomShardLoot(double numShard);
  static std::vector<ShardLoot> randomShardChest(double numShard);

  static bool IsFullShard(int character);
  static bool IsOwnedChar(int character);
  static bool IsValidRoadChar(int character);
  static bool IsValidChestShard(int character);
  static bool IsHaveThisRarity(Rarity rarity);
  static Rarity toRarity(std::string_view text);
  static float getPercent(Rarity rarity);

 private:
  void Awake() override { instance = this; }
  void OnStart() override;

  Asset<SpriteAtlas> _avtAtlas;
};

}  // namespace lumora
