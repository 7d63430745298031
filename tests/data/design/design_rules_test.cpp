// What the game's code takes for granted about the shipped tables, and the economy's promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "data/config/config_const.h"
#include "data/design/game_design.h"

namespace lumora {
namespace {

constexpr int kDefaultCharacter = 34;
// The purse that the cost checks start from. It is written down here, so it has to follow the
// coins a new player really gets.
constexpr int kStartCoins = 300;
// What the first great reward must at least pay, as the tutorial's test verifies.
constexpr int kBuildGuideCoins = 400;

class DesignRules : public testing::Test {
 protected:
  // The assertion ends a test whose tables did not load; most checks loop over rows and would pass
  // on empty sheets.
  void SetUp() override {
    tables.SetPathLoad("Design/");
    ASSERT_TRUE(tables.LoadAllData());
  }

  // Whether the daily track, or a level, gives that row of that kind of reward.
  bool DayGives(int kind, int row) const {
    return std::ranges::any_of(days,
                               [&](auto& day) { return day.type == kind && day.value == row; });
  }
  bool LevelGives(int kind, int row) const {
    const auto gives = [&](auto& reward) { return reward.type == kind && reward.value == row; };
    return std::ranges::any_of(common, gives) || std::ranges::any_of(great, gives);
  }

  // Must stay ahead of the references below, which are bound in order of declaration. Loading
  // fills these same sheets later, so the references stay good.
  GameDesign tables;
  const GameDesign::FileLumora_Character& cast = tables._FileLumora_Character;
  const GameDesign::FileLumora_WeeklyTreasureHunt& hunt = tables._FileLumora_WeeklyTreasureHunt;
  const GameDesign::FileCultivate& realms = tables._FileCultivate;
  const GameDesign::FileLumora_ChestInGame& chest = tables._FileLumora_ChestInGame;
  const design::Sheet<design::DayRow>& days = tables._FileLumora_30DayReward._SheetDay;
  const design::Sheet<design::CommonRewardRow>& common =
      tables._FileLumoran_levelreward._Sheetcommon;
  const design::Sheet<design::GreatRewardRow>& great = tables._FileLumoran_levelreward._Sheetgreat;
};

// Walks three sheets side by side, so row i must mean the same character in each of them. The type
// column then decides which source has to hand the character out.
TEST_F(DesignRules, EveryCharacterCanBeHadTheWayItsWindowSays) {
  std::set<std::string> chestRarities;
  for (int i = 0; i < cast._SheetCharacter.totalData; ++i) {
    const auto& row = cast._SheetCharacter[i];
    const auto& shards = cast._SheetCharacter_shard[i];
    const auto& sprites = cast._SheetCharcter_Sprite[i];
    SCOPED_TRACE(row.name);
    // The number shown in the game counts from 1, the rows from 0.
    EXPECT_EQ(row.Index_In_game, i + 1);
    EXPECT_EQ(shards.id, i);
    EXPECT_GE(shards.shard, 10);
    // The parameter is used exactly by the types other than 0.
    EXPECT_EQ(row.parameter != 0, row.type != 0);
    // Type 0 is for sale and also comes from chests, which go by rarity; the rarities are
    // collected for the check at the end.
    if (row.type == 0) {
      EXPECT_NE(row.coin_price, 0);
      chestRarities.insert(shards.rarity);
    } else if (row.type == 1) {
      EXPECT_EQ(row.parameter % 10, 0) << "only a boss level always pays its reward";
      // The parameter counts levels from 1, so 20 means row 19 of the common rewards, which must
      // be of kind 5 and name this very character.
      EXPECT_TRUE(common[row.parameter - 1].type == 5 && common[row.parameter - 1].value == i);
    } else if (row.type == 2) {
      EXPECT_GT(std::ranges::count(hunt._SheetEvent_Line, i, &design::HuntWeekRow::character_id),
                0);
    } else {
      // Type 3 needs a place on the daily track; a type above 3 fails here.
      EXPECT_TRUE(row.type == 3 && DayGives(2, i));
    }
    // A skin that is missing is 0 in one sheet and the text "0" in the other, and the two must
    // agree.
    EXPECT_EQ(row.skin_1 == 0, sprites.skin1 == "0");
    EXPECT_EQ(row.skin_2 == 0, sprites.skin2 == "0");
    // Skins fill up from the front: no second without a first, and none in third place.
    EXPECT_TRUE(row.skin_3 == 0 && (row.skin_1 != 0 || row.skin_2 == 0));
    // A level may give a first skin, kind 6, or a second, kind 7, only to a character that has
    // one.
    EXPECT_TRUE(!LevelGives(6, i) || row.skin_1 != 0);
    EXPECT_TRUE(!LevelGives(7, i) || row.skin_2 != 0);
  }
  // Comparing whole sets demands a character for each of the four rarities and refuses a misspelt
  // one.
  EXPECT_EQ(chestRarities, (std::set<std::string>{"common", "rare", "epic", "legendary"}));
  EXPECT_NE(cast._SheetCharacter[16].skin_1, 0) << "the third boss wears it";
}

TEST_F(DesignRules, EveryPetAndLookCanBeWon) {
  // Pet 0 is left out, so nothing here says how it is come by.
  for (int pet = 1; pet < tables._FileLumora_Pets._SheetPets.totalData; ++pet) {
    const bool hunted =
        std::ranges::count(hunt._SheetEvent_Line, pet, &design::HuntWeekRow::pet_id);
    // The hunt, the daily track and the levels number their rewards differently: the same pet is
    // kind 3 on the track and kind 8 in a level.
    EXPECT_TRUE(hunted || DayGives(3, pet) || LevelGives(8, pet)) << pet;
  }
  for (int notInChests : {0, 1, 2}) {
    EXPECT_TRUE(DayGives(11, notInChests) || LevelGives(15, notInChests));
    EXPECT_TRUE(DayGives(12, notInChests) || LevelGives(16, notInChests));
  }
  // The rows count from 0, so these are days 7, 14, 21 and 28, the last of each week.
  for (int modelDay : {6, 13, 20, 27})
    EXPECT_TRUE((std::set{2, 3, 5}).contains(days[modelDay].type));
}

TEST_F(DesignRules, BoostLevelsStayInsideTheirSheets) {
  for (int level : {0, 1, 2}) {
    // Rows 16 to 18 are looked up by position: level 2 is row 18, with the id 5_2 and a count of
    // 3.
    const auto& buff = realms._SheetBuildingInfo[16 + level];
    EXPECT_EQ(buff.id, "5_" + std::to_string(level));
    EXPECT_EQ(buff.count, level + 1);
  }
  for (const auto& pet : tables._FileLumora_Pets._SheetPets) {
    for (auto [skill, strength] : {std::pair{pet.skill_1, pet.skill_1_lvl},
                                   {pet.skill_2, pet.skill_2_lvl},
                                   {pet.skill_3, pet.skill_3_lvl}}) {
      if (skill < 0) continue;
      // Skills 0 and 1 need a strength above 1, and skills 2 to 5 one of at most 2. A higher skill
      // number fails, whatever its strength.
      EXPECT_TRUE(skill <= 1 ? strength > 1 : skill <= 5 && strength <= 2) << pet.name;
    }
  }
  for (const auto& row : tables._FileLumora_CharacterItemLevel._SheetItem_Initial_Level) {
    // Levels start at 1, which is also the first level with an upgrade cost in the sheets below.
    EXPECT_GE(std::min({row.slomoInitialLevel, row.magnetInitialLevel, row.headstartInitialLevel,
                        row.invincibleInitialLevel}),
              1);
  }
}

TEST_F(DesignRules, UpgradesCostOneOrTwoMaterialsAndTheFirstPrayerPaysForOne) {
  const auto& file = tables._FileLumora_CharacterItemLevel;
  for (const auto* sheet :
       {&file._SheetSlomo_Upgrade_Cost, &file._SheetMagnet_Upgrade_Cost,
        &file._SheetHeadstart_Upgrade_Cost, &file._SheetInvincible_Upgrade_Cost}) {
    for (const auto& row : *sheet) {
      // Nine costs for each character, for the steps from level 1 up to level 10.
      for (int level = 1; level <= 9; ++level) {
        std::vector<int> cost;
        std::istringstream cell(*row.CostFrom(level));
        for (std::string count; std::getline(cell, count, ',');) cost.push_back(std::stoi(count));
        // The lines below count zeros out of six and read the first entry, so a cell of another
        // length must end the test here.
        ASSERT_EQ(cost.size(), 6u);
        // A cell such as 3,0,0,1,0,0 has four zeros and therefore asks for two materials.
        const int materials = 6 - std::ranges::count(cost, 0);
        EXPECT_TRUE(materials == 1 || materials == 2) << cell.str();
        if (row.characterId != kDefaultCharacter || level != 1) continue;
        // The default character's first upgrade may ask only for the first material, and no more
        // of it than the first row of the building sheet yields.
        EXPECT_TRUE(materials == 1 && cost[0] > 0 && cost[0] <= realms._SheetBuildingInfo[0].count);
      }
    }
  }
}

TEST_F(DesignRules, TheTutorialCanPayForEachOfItsSteps) {
  const auto& ice = realms._SheetUnlockConditionIce;
  for (int step : {0, 1, 2}) EXPECT_EQ(ice[step].type, "coin");
  // The first step is paid from the starting coins alone; the next two share the gift checked
  // below.
  EXPECT_LE(ice[0].count, kStartCoins);
  EXPECT_LE(ice[1].count + ice[2].count, kBuildGuideCoins);
  // Here wegth is the last level of a band, so this gift of coins, type 0, arrives after level 2.
  EXPECT_TRUE(great[0].wegth == 2 && great[0].type == 0 && great[0].value >= kBuildGuideCoins);
}

// Each realm opens the next ten levels. This player watches no video, opens no chest, never plays
// endless mode, and earns a level's own reward only from bosses.
TEST_F(DesignRules, AModestPlayerCanPayForEachRealmByItsBoss) {
  // An assumed income from play alone; raising it would let dearer realms pass.
  constexpr int kCoinsPerLevel = 40;
  int coins = kStartCoins;
  int level = 0;
  for (const auto* realm :
       {&realms._SheetUnlockConditionIce, &realms._SheetUnlockConditionJungle,
        &realms._SheetUnlockConditionMars, &realms._SheetUnlockConditionDark,
        &realms._SheetUnlockConditionLight, &realms._SheetUnlockConditionVolcano}) {
    // The level carries on from realm to realm, so the first covers 0 to 9 and the second 10 to
    // 19. The end is fixed before the loop changes it.
    for (const int end = level + 10; level < end; ++level) {
      EXPECT_EQ(common[level].levelid, level);
      coins += kCoinsPerLevel;
      // A band pays once, on the level that ends it, and only coins are added up.
      for (const auto& band : great)
        coins += band.wegth == level && band.type == 0 ? band.value : 0;
    }
    for (const auto& step : *realm) {
      if (step.type == "coin") {
        coins -= step.count;
      } else {
        // With ten levels done the limit is 15 of 30. Each step is compared by itself, since these
        // stars are required but not spent.
        EXPECT_TRUE(step.type == "ratestar" && step.count <= level * 3 / 2)
            << "half of those on offer";
      }
    }
    // The purse is carried over too, so an expensive early realm can show up as a debt in a later
    // one.
    EXPECT_GE(coins, 0) << realm->name();
  }
  for (int band = 1; band < great.totalData; ++band) {
    // The bands join without gap or overlap: if one ends at 2, the next begins at 3.
    EXPECT_EQ(great[band].beginlevel, great[band - 1].wegth + 1);
  }
}

TEST_F(DesignRules, EachGiftOnTheLevelMapEndsABand) {
  for (const int level : ConfigConst::BeginLevel) {
    // The map counts from 1 and the bands from 0, hence the shift. Exactly one band may end there,
    // since none would leave the gift empty.
    EXPECT_EQ(std::ranges::count(great, level - 1, &design::GreatRewardRow::wegth), 1) << level;
  }
}

TEST_F(DesignRules, EveryBuildingHasThreeLevelsWithJobsUnderADay) {
  std::set<std::string> ids;
  for (const auto& row : realms._SheetBuildingInfo) {
    ids.insert(row.id);
    // A time of 24 would already fill a whole day, so 23 is the most allowed; each job must also
    // accept at least one video.
    EXPECT_TRUE(row.time >= 1 && row.time <= 23 && row.max_ads_num >= 1) << row.id;
  }
  // The ids run from 0_0 to 11_2, twelve buildings with three levels each: 35 gives 35 / 3 = 11
  // and 35 % 3 = 2.
  for (int i = 0; i < 36; ++i)
    EXPECT_TRUE(ids.contains(std::to_string(i / 3) + "_" + std::to_string(i % 3)));
}

TEST_F(DesignRules, QuestsCanBeDoneAndLeadToTheSmeltAndBoosterWindows) {
  const auto& quests = tables._FileLumoran_Quest_new._SheetQuest;
  std::set<int> drawn;
  // The last row is kept out of the set, so a quest of type 15 may stand there but nowhere before
  // it.
  for (int row = 0; row < quests.totalData - 1; ++row) drawn.insert(quests[row].type);
  EXPECT_TRUE(drawn.contains(10) && drawn.contains(12) && !drawn.contains(15));
  // This row is expected by its position, so inserting a quest above it breaks the check.
  EXPECT_TRUE(quests[4].type == 1 && quests[4].value == 1);
  // The rows picked below must be of these types, so that none of them asks for endless mode or
  // the hunt.
  const std::set withoutEndlessOrHunt{0, 1, 3, 4, 9, 10, 13};
  for (int row : {0, 1, 3, 6, 7, 9, 10})
    EXPECT_TRUE(withoutEndlessOrHunt.contains(quests[row].type));
}

TEST_F(DesignRules, LootAddsUpAndTheHuntsMarksAscend) {
  for (const auto* pool : {&hunt._SheetRewardnew1, &hunt._SheetRewardnew2, &hunt._SheetRewardnew3,
                           &chest._SheetRewardnew}) {
    int total = 0;
    // The running sum grows inside the comparison: shares of 20 and 30 must stand beside sums of
    // 20 and 50. The macro evaluates it once, so each share is added once.
    for (const auto& row : *pool) EXPECT_EQ(row.addpercent, total += row.percent) << pool->name();
    EXPECT_EQ(total, 100) << pool->name();
  }
  const auto ascend = [](const auto& marks) {
    int last = 0;
    // The exchange returns the mark before and stores this one, so each must be greater than its
    // predecessor. The first is compared with 0 and must be positive.
    for (const auto& mark : marks)
      EXPECT_LT(std::exchange(last, mark.distance_percent), mark.distance_percent);
    // The last mark has to leave at least a tenth of the way behind it.
    EXPECT_LE(last, 90);
  };
  ascend(hunt._SheetParameter);
  ascend(hunt._SheetParameter_Smallchest);
}

}  // namespace
}  // namespace lumora
