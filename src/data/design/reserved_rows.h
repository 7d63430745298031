// Rows of the design sheets that hold their place in the blob but that the game does not read.
#pragma once

#include <string>

#include "data/design/sheet.h"

namespace lumora::design {

// Its empty list makes Headings() return nothing, so the blob has to state 0 columns for the
// sheet.
struct NoColumnsRow {
  LUMORA_COLUMNS()
};

struct DayTypeRow {
  int type = 0;
  std::string desc;
  LUMORA_COLUMNS(type, desc)
};

// Though the game does not read these rows, their sheets are still loaded, and a count other than
// 8 columns makes the whole load fail.
struct ChallengeRow {
  int challenge = 0;
  float score_multiplier = 0;
  std::string quest_id;
  int value = 0, value_2 = 0, min_score = 0, max_score = 0, extreme_score = 0;
  LUMORA_COLUMNS(challenge, score_multiplier, quest_id, value, value_2, min_score, max_score,
                 extreme_score)
};

struct ChallengeTypeRow {
  std::string quest_id, quest_description;
  int use = 0;
  LUMORA_COLUMNS(quest_id, quest_description, use)
};

// use is text here but an int in ChallengeTypeRow. The two lists are otherwise alike, and the
// column count cannot tell them apart, so the row types must not be swapped.
struct AchievementTypeRow {
  std::string quest_id, quest_description, use;
  LUMORA_COLUMNS(quest_id, quest_description, use)
};

struct AchievementRow {
  int challenge = 0;
  std::string quest_ios_name, quest_ios_id, quest_android_id, quest_ios_type;
  int quest_ios_value = 0, quest_ios_points = 0;
  LUMORA_COLUMNS(challenge, quest_ios_name, quest_ios_id, quest_android_id, quest_ios_type,
                 quest_ios_value, quest_ios_points)
};

struct CharacterDescriptionRow {
  int id = 0;
  std::string name, description;
  LUMORA_COLUMNS(id, name, description)
};

struct ChestSegmentRow {
  int day = 0, seg = 0;
  LUMORA_COLUMNS(day, seg)
};

struct ChestSpawnRow {
  int number = 0, chest_id = 0;
  LUMORA_COLUMNS(number, chest_id)
};

struct RewardNameRow {
  int id = 0;
  std::string desc;
  LUMORA_COLUMNS(id, desc)
};

struct ChestContentRow {
  int reward_id = 0, value = 0, percent = 0;
  LUMORA_COLUMNS(reward_id, value, percent)
};

// percent is whole here and a float in LargeRewardRow, whose columns have the same names.
struct NamedRewardRow {
  int type = 0;
  std::string name;
  int value = 0, percent = 0;
  LUMORA_COLUMNS(type, name, value, percent)
};

struct LargeRewardRow {
  int type = 0;
  std::string name;
  int value = 0;
  float percent = 0;
  LUMORA_COLUMNS(type, name, value, percent)
};

struct RewardTimeRow {
  int time = 0, percent_receive_character = 0;
  LUMORA_COLUMNS(time, percent_receive_character)
};

struct RewardCharacterRow {
  int num = 0, character_id = 0, skin_id = 0;
  float percent = 0;
  LUMORA_COLUMNS(num, character_id, skin_id, percent)
};

struct BoostDescriptionRow {
  std::string name, desc;
  LUMORA_COLUMNS(name, desc)
};

// price is text, unlike value, and cannot be used in sums without being parsed.
struct ShopProductRow {
  std::string type, name, price;
  int value = 0;
  std::string Store_ID, Apple_ID, Google_ID;
  int Product_Type = 0;
  LUMORA_COLUMNS(type, name, price, value, Store_ID, Apple_ID, Google_ID, Product_Type)
};

struct LogNameRow {
  std::string name;
  LUMORA_COLUMNS(name)
};

struct StateNameRow {
  int num = 0;
  std::string state;
  LUMORA_COLUMNS(num, state)
};

struct IdNameRow {
  int id = 0;
  std::string name;
  LUMORA_COLUMNS(id, name)
};

// HuntWeekRow has the same shape of three ints but belongs to another sheet of the hunt,
// _SheetEvent_Line.
struct HuntPrizeRow {
  int week = 0, character = 0, pet = 0;
  LUMORA_COLUMNS(week, character, pet)
};

struct SegmentRow {
  std::string segment;
  int speed = 0, gravity = 0;
  LUMORA_COLUMNS(segment, speed, gravity)
};

struct QualityEffectRow {
  std::string Quality, CloudSmoke, DustCloud, SkyboxCloud, Shadow;
  LUMORA_COLUMNS(Quality, CloudSmoke, DustCloud, SkyboxCloud, Shadow)
};

// 24 columns: nine for the character and three for each of five skins. percent and percent01 are
// floats while percent02 to percent05 are ints, so the skins' groups cannot be treated as one
// repeated type.
struct CharacterTestRow {
  int id = 0, sort_index = 0, status = 0, shop_type = 0;
  std::string name, description;
  int coinBuy = 0, trophyBuy = 0;
  float percent = 0;
  int skin01_coinBuy = 0, skin01_trophyBuy = 0;
  float percent01 = 0;
  int skin02_coinBuy = 0, skin02_trophyBuy = 0, percent02 = 0;
  int skin03_coinBuy = 0, skin03_trophyBuy = 0, percent03 = 0;
  int skin04_coinBuy = 0, skin04_trophyBuy = 0, percent04 = 0;
  int skin05_coinBuy = 0, skin05_trophyBuy = 0, percent05 = 0;
  LUMORA_COLUMNS(id, sort_index, status, shop_type, name, description, coinBuy, trophyBuy, percent,
                 skin01_coinBuy, skin01_trophyBuy, percent01, skin02_coinBuy, skin02_trophyBuy,
                 percent02, skin03_coinBuy, skin03_trophyBuy, percent03, skin04_coinBuy,
                 skin04_trophyBuy, percent04, skin05_coinBuy, skin05_trophyBuy, percent05)
};

struct ConstantRow {
  int revive_coin = 0;
  LUMORA_COLUMNS(revive_coin)
};

// Nine columns, from ID to enable. Load compares only their number, so a swap of two names in the
// list would pass that check and put cells into the wrong fields.
struct StoreProductRow {
  std::string ID, Appstore_ID, Googleplay_ID, Windowphone_ID, name;
  int value = 0;
  std::string price;
  int type = 0, enable = 0;
  LUMORA_COLUMNS(ID, Appstore_ID, Googleplay_ID, Windowphone_ID, name, value, price, type, enable)
};

// Serves all four sheets of _FileDieMessage, so a new column would have to go into each of them.
struct MessageRow {
  std::string Text;
  LUMORA_COLUMNS(Text)
};

// The member names are also the headings, so a new spelling here changes what Headings() returns.
struct LevelDifficultyRow {
  int Levelid = 0, diffculty = 0;
  std::string describe;
  LUMORA_COLUMNS(Levelid, diffculty, describe)
};

struct LevelComboRow {
  int num = 0, coin = 0, star = 0;
  LUMORA_COLUMNS(num, coin, star)
};

// Its type is text, while QuestRow's is a number, so the two cannot be compared directly.
struct QuestRewardRow {
  int id = 0;
  std::string type;
  int num = 0;
  std::string des;
  LUMORA_COLUMNS(id, type, num, des)
};

}  // namespace lumora::design
