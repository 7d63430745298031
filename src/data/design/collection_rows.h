// Rows of the design sheets about what the player collects: characters, looks, pets and relics.
#pragma once

#include <string>

#include "data/design/sheet.h"

namespace lumora::design {

// Row = character index, here and in every other sheet that has a row for each character.
struct CharacterRow {
  int id = 0;
  int Index_In_game = 0;  // The number in its model and portrait names.
  std::string name;
  int type = 0;        // Won by 0 shards, 1 a level, 2 the treasure hunt, 3 quests.
  int coin_price = 0;  // Only tested for 0, which makes a character of type 0 free.
  int shard_num = 0, shard_price = 0;
  int skin_1 = 0, skin_2 = 0, skin_3 = 0;  // Prices in stars; 0 where there is no such skin.
  int parameter = 0;  // The level that gives it. Any but 0 keeps it out of random rewards.
  LUMORA_COLUMNS(id, Index_In_game, name, type, coin_price, shard_num, shard_price, skin_1, skin_2,
                 skin_3, parameter)
};

struct CharacterShardRow {
  int id = 0;
  std::string name;
  std::string rarity;  // "common", "rare", "epic" or "legendary".
  int shard = 0;       // How many complete the character.
  int coin_per_shard = 0, star_per_shard = 0;
  LUMORA_COLUMNS(id, name, rarity, shard, coin_per_shard, star_per_shard)
};

// Sprite names in the character-shop atlas; "0" where there is no such skin.
struct CharacterSpriteRow {
  int characterid = 0;
  std::string icon, skin1, skin2;
  LUMORA_COLUMNS(characterid, icon, skin1, skin2)
};

struct ItemInitialLevelRow {
  int characterId = 0;
  int slomoInitialLevel = 0, magnetInitialLevel = 0;
  int headstartInitialLevel = 0, invincibleInitialLevel = 0;
  LUMORA_COLUMNS(characterId, slomoInitialLevel, magnetInitialLevel, headstartInitialLevel,
                 invincibleInitialLevel)
};

// What each level of one boost costs: "snow,leaf,sand,mineral,feather,flame".
struct UpgradeCostRow {
  int characterId = 0;
  std::string Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10;
  LUMORA_COLUMNS(characterId, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9,
                 Level10)

  // The cell for raising the boost from `level` (1 to 9); null for any other level.
  const std::string* CostFrom(int level) const;
};

// A body effect.
struct EffectRow {
  int effectid = 0;
  std::string name;     // Asset under "Prefabs/CharacterEffect/".
  std::string pic;      // Sprite in the character-effect atlas.
  std::string nametxt;  // Shown to the player.
  LUMORA_COLUMNS(effectid, name, pic, nametxt)
};

// A foot trail; columns as for an effect.
struct TrailRow {
  int trackid = 0;
  std::string name, pic, nametxt;
  LUMORA_COLUMNS(trackid, name, pic, nametxt)
};

// A skill is a row of the skill list, negative in an empty slot; its `lvl` is its strength.
struct PetRow {
  int id = 0;
  std::string name;
  int type = 0;  // 0: always listed, and may be the default pet.
  int star = 0;
  int skill_1 = 0;
  float skill_1_lvl = 0;
  int skill_2 = 0;
  float skill_2_lvl = 0;
  int skill_3 = 0;
  float skill_3_lvl = 0;
  std::string avatar_icon;  // Sprite in the pet atlas.
  LUMORA_COLUMNS(id, name, type, star, skill_1, skill_1_lvl, skill_2, skill_2_lvl, skill_3,
                 skill_3_lvl, avatar_icon)
};

struct PetDescriptionRow {
  int id = 0;
  std::string name, desc, model;
  LUMORA_COLUMNS(id, name, desc, model)
};

struct PetSkillDescriptionRow {
  int id = 0;
  std::string name, desc;
  LUMORA_COLUMNS(id, name, desc)
};

// Row = skill kind.
struct PetSkillRow {
  int id = 0;
  std::string skill_name, desc;
  std::string item_icon;  // Sprite in the daily-reward atlas.
  LUMORA_COLUMNS(id, skill_name, desc, item_icon)
};

struct PetCoinLevelRow {
  int Lv = 0, star_price = 0;
  float value = 0;
  LUMORA_COLUMNS(Lv, star_price, value)
};

struct PetLevelRow {
  int Lv = 0, star_price = 0;
  int value = 0;  // The digits after "1.".
  LUMORA_COLUMNS(Lv, star_price, value)
};

struct RelicOwnerRow {
  int character_id = 0;
  std::string character_name;
  int relic_id = 0;
  std::string relic_name;
  LUMORA_COLUMNS(character_id, character_name, relic_id, relic_name)
};

// Row = relic kind. The texts shown come from the string table.
struct RelicRow {
  int id = 0;
  std::string relic, desc;
  float multiply_score = 0;  // Strength of its effect.
  std::string quest;
  int value = 0;  // Target of the quest that unlocks it.
  int old_value = 0;
  LUMORA_COLUMNS(id, relic, desc, multiply_score, quest, value, old_value)
};

}  // namespace lumora::design
