// Rows of the design sheets about earning and spending: rewards, quests, smelting and realms.
#pragma once

#include <string>

#include "data/design/sheet.h"

namespace lumora::design {

// Row = day of the daily track. Kinds: 0 coins, 1 stars, 2 character shards, 3 pet, 4 slow motion,
// 5 and 6 shards of skin 1 and 2, 7 magnet, 8 head start, 9 double score, 10 invincibility,
// 11 effect, 12 trail.
struct DayRow {
  int day = 0, type = 0;
  int value = 0;  // An amount or a row, by kind.
  int shard = 0;
  std::string desc;
  LUMORA_COLUMNS(day, type, value, shard, desc)
};

struct QuestRow {
  int id = 0;
  std::string des;  // Every "x" stands for the target.
  int type = 0;
  int value = 0;  // The target.
  LUMORA_COLUMNS(id, des, type, value)
};

// Paid for a level's three lucky coins. Kinds: 0 coins, 1 stars, 2 magnet, 3 invincibility,
// 4 slow motion, 5 character, 6 and 7 its skins, 8 pet, 9 sand, 10 snow, 11 feather, 12 leaf,
// 13 flame, 14 mineral.
struct CommonRewardRow {
  int levelid = 0, type = 0;
  int value = 0;  // An amount or a row, by kind.
  LUMORA_COLUMNS(levelid, type, value)
};

// Paid at the end of a band of levels. Kinds as for common rewards, and 15 effect, 16 trail.
struct GreatRewardRow {
  int type = 0, value = 0;
  int beginlevel = 0, wegth = 0;  // First and last level index of the band.
  LUMORA_COLUMNS(type, value, beginlevel, wegth)
};

// One outcome of a chest or of a treasure hunt. Kinds: 0 coins, 1 stars, 2 to 5 shards by rarity,
// 6 magnet, 7 slow motion, 8 double score, 9 head start; then for a chest 10 invincibility,
// 11 effect, 12 trail, and for a hunt 10 the prize of the week.
struct LootRow {
  int type = 0, value = 0, percent = 0;
  int addpercent = 0;  // Running total of `percent`.
  LUMORA_COLUMNS(type, value, percent, addpercent)
};

// Row = single-use item.
struct SingleUseRow {
  int num = 0;
  std::string name, desc;
  int coin_price = 0;
  LUMORA_COLUMNS(num, name, desc, coin_price)
};

// Rows 0 to 10 are the keys; then the common, rare, character, pet and prop smelts.
// Materials: 0 sand, 1 snow, 2 feather, 3 leaf, 4 flame, 5 mineral, -1 none.
struct RecipeRow {
  int id = 0, materialnumber = 0;
  int firstid = 0, firstnumbers = 0;
  std::string firstname;
  int secondid = 0, secondnumbers = 0;
  std::string secondname;
  int thirdid = 0, thirdnumber = 0;
  std::string thirdname;
  int coincost = 0;
  std::string backup;
  LUMORA_COLUMNS(id, materialnumber, firstid, firstnumbers, firstname, secondid, secondnumbers,
                 secondname, thirdid, thirdnumber, thirdname, coincost, backup)
};

// Row = 0 magnet, 1 slow motion, 2 double score, 3 head start, 4 invincibility.
struct SmeltPropRow {
  int id = 0;
  std::string prop;
  int percent = 0;
  std::string backup;
  LUMORA_COLUMNS(id, prop, percent, backup)
};

// Row = 0 common, 1 rare, 2 epic; what is left is legendary.
struct SmeltRarityRow {
  int id = 0;
  std::string rarity;
  int percent = 0;
  std::string backup;
  LUMORA_COLUMNS(id, rarity, percent, backup)
};

// The smelt shop fixes the pet of each row.
struct SmeltPetRow {
  int petsid = 0;
  std::string petsname;
  int percent = 0;
  std::string backup;
  LUMORA_COLUMNS(petsid, petsname, percent, backup)
};

// Row = step of rebuilding a realm: 0 cleaning, 1 to 8 building, 9 completion.
struct RealmStepRow {
  int id = 0;
  std::string type;  // "coin", "star" or "ratestar" (lucky coins: counted, not spent).
  int count = 0;
  LUMORA_COLUMNS(id, type, count)
};

struct BuildingRow {
  std::string id;  // "<building>_<level>".
  std::string name, description;
  int count = 0;              // Yield of one job.
  int upgrate_condition = 0;  // Stars for the next level.
  int time = 0;               // Hours a job takes.
  int max_ads_num = 0;        // Quick finishes by video a day.
  LUMORA_COLUMNS(id, name, description, count, upgrate_condition, time, max_ads_num)
};

}  // namespace lumora::design
