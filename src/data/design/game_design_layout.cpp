// Where each sheet starts in the design blob, and how many rows its readers count on.
// A sheet may use the bytes up to the next one's start.
#include <limits>

#include "data/design/game_design.h"

namespace lumora {
namespace {

// One line of the table below. The references lead to members of the GameDesign under
// construction, and so a const Placement still lets its sheet be changed.
struct Placement {
  design::ClassFile& file;
  design::ClassSheet& sheet;
  // Names the sheet in the text of a Fault.
  const char* name;
  // Byte offset from the start of the blob; the sheet's column and row counts stand there.
  size_t begin;
  // With fewer rows the sheet throws and the whole load fails; 0 accepts an empty sheet.
  int leastRows;
};

}  // namespace

// Runs once the sheets are built but before they have rows. It tells each sheet its byte range and
// minimum, gives it to its file and lists the files, which loading then relies on. No blob is
// needed for this.
GameDesign::GameDesign() {
// Builds member names and label from the same two words: SHEET(Lumora_Pets, Pets, ...) means
// _FileLumora_Pets, its _SheetPets and the name "Lumora_Pets/Pets". A misspelt word therefore
// fails to compile, but a wrong offset shows only when the blob is read.
#define SHEET(file, sheet, begin, leastRows) \
  { _File##file, _File##file._Sheet##sheet, #file "/" #sheet, begin, leastRows }
  // Keep the entries in rising order of begin and those of one file together. Each begin is also
  // the end of the entry above it, so Day has bytes 0 to 2855 and Type 2856 to 3038. A sheet that
  // outgrows its range pushes back the start of every later one, and all those offsets change with
  // it.
  const Placement layout[] = {
      SHEET(Lumora_30DayReward, Day, 0, 28),
      SHEET(Lumora_30DayReward, Type, 2856, 0),
      SHEET(Lumora_Challenges, quest_design, 3039, 0),
      SHEET(Lumora_Challenges, quest_type, 14919, 0),
      SHEET(Lumora_Challenges, quest_achievement_type, 20563, 0),
      SHEET(Lumora_Challenges, achievements, 20840, 0),
      SHEET(Lumora_Challenges, quest_design_old, 21652, 0),
      SHEET(Lumora_Character, Character, 33816, 39),
      SHEET(Lumora_Character, Character_Des, 35933, 0),
      SHEET(Lumora_Character, Character_shard, 44570, 39),
      SHEET(Lumora_Character, Charcter_Sprite, 45840, 39),
      SHEET(Lumora_ChestInGame, param, 46676, 1),
      SHEET(Lumora_ChestInGame, feet_spawn, 46688, 0),
      SHEET(Lumora_ChestInGame, spawn_list, 46752, 0),
      SHEET(Lumora_ChestInGame, reward_list, 46784, 0),
      SHEET(Lumora_ChestInGame, chest_0, 46886, 0),
      SHEET(Lumora_ChestInGame, chest_1, 46954, 0),
      SHEET(Lumora_ChestInGame, chest_2, 47010, 0),
      SHEET(Lumora_ChestInGame, Rewardnew, 47078, 1),
      SHEET(Lumora_DailyReward, Reward, 47294, 0),
      SHEET(Lumora_DailyReward, Large_Reward, 47338, 0),
      SHEET(Lumora_DailyReward, Time, 47400, 0),
      SHEET(Lumora_DailyReward, Reward_Character_Error, 47416, 0),
      SHEET(Lumora_Overall, ScoreBySpeed, 47616, 1),
      SHEET(Lumora_Overall, MarMap, 47780, 3),
      SHEET(Lumora_Overall, Tip, 47812, 1),
      SHEET(Lumora_Overall, Mars_Area, 48457, 1),
      SHEET(Lumora_Overall, Ice_Area, 48850, 0),
      SHEET(Lumora_Pets, Pets, 49292, 10),
      SHEET(Lumora_Pets, Pets_des, 49868, 10),
      SHEET(Lumora_Pets, Pets_Skill_Description, 51358, 3),
      SHEET(Lumora_Pets, Coin_Booster, 51587, 10),
      SHEET(Lumora_Pets, Star_Booster, 51715, 10),
      SHEET(Lumora_Pets, Lure_Master, 51843, 10),
      SHEET(Lumora_Pets, Pets_skill_list, 51971, 6),
      SHEET(Lumora_Relic, Review, 52350, 39),
      SHEET(Lumora_Relic, Relics, 53600, 39),
      SHEET(Lumora_Shop, Single_Use, 58214, 7),
      SHEET(Lumora_Shop, Power_Up_Description, 58580, 0),
      SHEET(Lumora_Shop, Coin_Magnet, 58893, 16),
      SHEET(Lumora_Shop, Star_Magnet, 59093, 0),
      SHEET(Lumora_Shop, Timeshift, 59293, 16),
      SHEET(Lumora_Shop, Head_Start, 59493, 16),
      SHEET(Lumora_Shop, IAP, 59757, 0),
      SHEET(Lumora_Track, Firebase_log, 60861, 0),
      SHEET(Lumora_Track, Init, 61143, 0),
      SHEET(Lumora_Track, Tutorial, 61257, 0),
      SHEET(Lumora_Track, Character, 61375, 0),
      SHEET(Lumora_Track, Pet, 61672, 0),
      SHEET(Lumora_WeeklyTreasureHunt, Parameter, 61752, 3),
      SHEET(Lumora_WeeklyTreasureHunt, Character_Reward, 61844, 0),
      SHEET(Lumora_WeeklyTreasureHunt, Reward1, 61960, 0),
      SHEET(Lumora_WeeklyTreasureHunt, Reward2, 62031, 0),
      SHEET(Lumora_WeeklyTreasureHunt, Reward3, 62111, 0),
      SHEET(Lumora_WeeklyTreasureHunt, Event_Line, 62194, 1),
      SHEET(Lumora_WeeklyTreasureHunt, Reward_list, 62382, 0),
      SHEET(Lumora_WeeklyTreasureHunt, Parameter_Smallchest, 62487, 7),
      SHEET(Lumora_WeeklyTreasureHunt, Rewardnew1, 62607, 11),
      SHEET(Lumora_WeeklyTreasureHunt, Rewardnew2, 62791, 11),
      SHEET(Lumora_WeeklyTreasureHunt, Rewardnew3, 62975, 11),
      SHEET(Design, Segment, 63159, 0),
      SHEET(Design, Effect, 63323, 0),
      SHEET(Design, TrickShot, 63404, 4),
      SHEET(Design, CharacterTest, 63545, 0),
      SHEET(Design, Constant, 66708, 0),
      SHEET(Design, IAP, 66720, 0),
      SHEET(DieMessage, Hit_Rock, 67427, 0),
      SHEET(DieMessage, Miss_platform, 67924, 0),
      SHEET(DieMessage, About_to_reach_highscore, 68562, 0),
      SHEET(DieMessage, Break_highscore, 69410, 0),
      SHEET(Lumoran_Elixir, material, 69474, 6),
      SHEET(Lumoran_Elixir, prop, 69614, 5),
      SHEET(Lumoran_Elixir, rondom, 69727, 3),
      SHEET(Lumoran_Elixir, compound, 69803, 16),
      SHEET(Lumoran_Elixir, pets, 70704, 7),
      SHEET(Lumoran_Elixir, dropweight, 70853, 2),
      SHEET(Lumoran_LevelDiffcluty, Sheet1, 70884, 0),
      SHEET(invincible, invincible, 72101, 16),
      SHEET(invincible, Sheet1, 72301, 0),
      SHEET(combo, endless, 72309, 1),
      SHEET(combo, level, 72717, 0),
      SHEET(Lumoran_Quest_new, Quest, 73325, 36),
      SHEET(Lumoran_Quest_new, Reward, 74962, 0),
      SHEET(Lumoran_levelreward, common, 75002, 60),
      SHEET(Lumoran_levelreward, great, 75730, 1),
      SHEET(Lumoran_GuideMask, Config, 75994, 0),
      SHEET(Cultivate, UnlockConditionIce, 78687, 10),
      SHEET(Cultivate, UnlockConditionJungle, 78839, 10),
      SHEET(Cultivate, UnlockConditionMars, 78991, 10),
      SHEET(Cultivate, UnlockConditionDark, 79143, 10),
      SHEET(Cultivate, UnlockConditionLight, 79295, 10),
      SHEET(Cultivate, UnlockConditionVolcano, 79447, 10),
      SHEET(Cultivate, BuildingInfo, 79599, 36),
      SHEET(effect, effect, 82460, 4),
      SHEET(effect, track, 82994, 4),
      SHEET(Lumora_CharacterItemLevel, Item_Initial_Level, 83272, 39),
      SHEET(Lumora_CharacterItemLevel, Slomo_Upgrade_Cost, 84060, 39),
      SHEET(Lumora_CharacterItemLevel, Magnet_Upgrade_Cost, 89372, 39),
      SHEET(Lumora_CharacterItemLevel, Headstart_Upgrade_Cost, 94723, 39),
      SHEET(Lumora_CharacterItemLevel, Invincible_Upgrade_Cost, 100035, 39),
  };
#undef SHEET

  for (size_t i = 0; i < std::size(layout); ++i) {
    const Placement& at = layout[i];
    // The last sheet has no follower to end it. Its end is the largest size_t, which Load cuts
    // down to the blob's size.
    const bool last = i + 1 == std::size(layout);
    at.sheet.Place(at.name, at.begin,
                   last ? std::numeric_limits<size_t>::max() : layout[i + 1].begin, at.leastRows);
    // Files learn of their sheets only here, so a member without a table entry would be neither
    // loaded nor unloaded.
    at.file.Add(at.sheet);
    // Comparing with the last file is enough while a file's entries stand together. Were they
    // split, the file would enter twice and Sheets() would list its sheets twice.
    if (files_.empty() || files_.back() != &at.file) files_.push_back(&at.file);
  }
}

GameDesign::~GameDesign() = default;

}  // namespace lumora
