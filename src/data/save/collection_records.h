// What the save holds about characters, their trials and shards, pets and boost levels.
#pragma once

#include <array>
#include <vector>

#include "core/net_time.h"
#include "data/save/save_game.h"

namespace lumora {

struct SaveGame::SkinCharacter {
  enum class enumSkinState { isLock, unLock, chossing };

  void Members(JsonMembers& m);

  enumSkinState state = enumSkinState::isLock;
};

struct SaveGame::CharacterShop {
  // `employed` is owned and at work in a realm building.
  enum class enumCharacterShopState { notBough, bough, chossing, employed };
  enum class enumCharacterStatus { c_None, c_New, c_Free, c_Limited };
  static constexpr int kMinItemLevel = 1;
  static constexpr int kMaxItemLevel = 10;

  bool IsOwned() const { return state != enumCharacterShopState::notBough; }
  // Makes it owned and new, with all its shards and its base look.
  void Unlock();
  // One shard video a day for each character.
  bool CanAdGetShard() const;
  void AdGetShard();
  void Members(JsonMembers& m);

  enumCharacterShopState state = enumCharacterShopState::notBough;
  int currentTrophy = 0;
  int currentShard = 0;
  int indexSkin = 0;
  enumCharacterStatus status = enumCharacterStatus::c_None;  // The badge in lists.
  int index = 0;
  std::array<int, 4> itemLevel{};  // Slow motion, invincibility, coin magnet, head start.
  int effectId = -1;
  int traceId = -1;
  int adGetShardCount = 0;
  DateTime getShardTimes;
  std::vector<SkinCharacter> ListSkin;  // The base look first.
};

// A few runs with a character that the player does not own.
struct SaveGame::TryCharacterData {
  bool IsActive() const { return leftTime > 0; }
  void Members(JsonMembers& m);

  int characterIndex = -1;
  int skinIndex = -1;
  int effectIndex = -1;
  int traceIndex = -1;
  int leftTime = -1;  // Runs left.
};

// The day's allowance of videos that start a trial.
struct SaveGame::TryTimeAdData {
  static constexpr int kAdsPerDay = 3;

  bool CanTryCharacter() const;
  void WatchAd();
  void Members(JsonMembers& m);

  int leftAdCount = kAdsPerDay;
  DateTime lastAdTime = NetTime::NowCurrentTimeZone();
};

// A character whose shard may drop.
struct SaveGame::ShardSpawn {
  enum class enumRarity { none, common, rare, legendary, epic };

  void Members(JsonMembers& m);

  int _charIndex = -1;
  float _percent = 0;
  enumRarity _rarity = enumRarity::none;
};

struct SaveGame::Pets {
  enum class enumPetState { notBough, bough, chossing };

  // Marks the slots that the pet's design row fills. It never clears one.
  void SetSkill(int index);
  void Members(JsonMembers& m);

  enumPetState _state = enumPetState::notBough;
  std::array<bool, 3> _slot{};
};

// A boost's level in the booster shop, which all characters share.
struct SaveGame::PowerUp {
  enum class enumPowerUp { Coin_Magnet, Timeshift, Head_Start, Invincible };
  static constexpr int kCount = 4;
  static constexpr int kMaxLevel = 9;

  void Members(JsonMembers& m);

  enumPowerUp _type = enumPowerUp::Coin_Magnet;
  int _level = 0;
};

}  // namespace lumora
