// Rows of the design sheets that tune a run: score, boosts, drops, the treasure hunt and hints.
#pragma once

#include <string>

#include "data/design/sheet.h"

namespace lumora::design {

// Row = whole units of speed above 20.
struct ScoreBySpeedRow {
  int num = 0, speed = 0;
  float multiply_score = 0;
  LUMORA_COLUMNS(num, speed, multiply_score)
};

// Row = combo count.
struct EndlessComboRow {
  int num = 0;
  float score_rate = 0;
  LUMORA_COLUMNS(num, score_rate)
};

// Row = kind of trick shot.
struct TrickShotRow {
  std::string type;
  int point = 0;
  std::string text;
  LUMORA_COLUMNS(type, point, text)
};

// Row = difficulty.
struct DifficultyRow {
  int difficult = 0, point_to_reach_next_level = 0;
  LUMORA_COLUMNS(difficult, point_to_reach_next_level)
};

// Only counted: the loading screen's words come from the string table.
struct TipRow {
  int num = 0;
  std::string text;
  LUMORA_COLUMNS(num, text)
};

struct AreaRow {
  std::string Area, Name;
  int Segment_ID = 0;
  std::string Notify;  // Row 0 captions the banner of an unlocked difficulty.
  LUMORA_COLUMNS(Area, Name, Segment_ID, Notify)
};

// Row = boost level.
struct TimedBoostRow {
  int Lv = 0, coin_price = 0;
  float value = 0;  // Seconds.
  LUMORA_COLUMNS(Lv, coin_price, value)
};

// Row = boost level.
struct MagnetRow {
  int Lv = 0, coin_price = 0;
  int value = 0;  // Seconds.
  LUMORA_COLUMNS(Lv, coin_price, value)
};

// Row = boost level.
struct HeadStartRow {
  int Lv = 0, coin_price = 0;
  int value = 0;      // Metres credited.
  int road_pass = 0;  // Roads skipped.
  LUMORA_COLUMNS(Lv, coin_price, value, road_pass)
};

// Row = material, in the order of the drop pool.
struct MaterialDropRow {
  int id = 0, map = 0;
  int common = 0, doubleper = 0;  // Weights of a single and of a double drop.
  int none = 0;
  std::string backup;
  LUMORA_COLUMNS(id, map, common, doubleper, none, backup)
};

// Row 0 is the percent chance that a material drop appears, row 1 that it does not.
struct DropWeightRow {
  std::string type;
  int weight = 0;
  LUMORA_COLUMNS(type, weight)
};

struct ChestParamRow {
  int play_time_to_spawn_chest = 0;
  LUMORA_COLUMNS(play_time_to_spawn_chest)
};

// A big box of the hunt, in road order.
struct HuntBoxRow {
  int box = 0;
  int distance_percent = 0;  // Where it stands along the road.
  int free_time_in_a_day = 0, star_price = 0, character_percent = 0, min_shard = 0, max_shard = 0;
  LUMORA_COLUMNS(box, distance_percent, free_time_in_a_day, star_price, character_percent,
                 min_shard, max_shard)
};

// A checkpoint chest of the hunt, in road order.
struct HuntChestRow {
  int box = 0, distance_percent = 0, reward = 0, value = 0;
  LUMORA_COLUMNS(box, distance_percent, reward, value)
};

// Row = event week. It offers the character, or the pet when that is -1.
struct HuntWeekRow {
  int week = 0, character_id = 0, pet_id = 0;
  LUMORA_COLUMNS(week, character_id, pet_id)
};

struct GuideStepRow {
  std::string id;
  std::string handPosition;  // "0" above, "1" right, "2" below, "3" left.
  std::string info;
  std::string infoPosition;  // "0" top, "1" middle, "2" bottom.
  LUMORA_COLUMNS(id, handPosition, info, infoPosition)
};

}  // namespace lumora::design
