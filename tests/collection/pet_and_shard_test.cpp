/*
 * Checks two parts that derive player data from the shipped design tables. The pet test equips
 * each pet in turn and compares the whole skill table. The shard tests refresh the list of
 * characters that drop on roads and draw loot from a list set by hand. One of them rewrites the
 * shared tables in place, so it has to unload them at its end.
 */
#include <set>

#include "collection/pets/pet_skill_factory.h"
#include "collection/shard_manager.h"
#include "support/save_test.h"

namespace lumora {
namespace {

using PetSkillTest = SaveTest;
using ShardTest = SaveTest;
using Rarity = ShardManager::Rarity;

TEST_F(PetSkillTest, TheTableHoldsOnlyTheEquippedPetsSkills) {
  const auto& pets = GameDesign::Instance()._FileLumora_Pets._SheetPets;
  const std::vector<float> none(Player().PetSkillValue.size());
  for (int index = 0; index < pets.totalData; ++index) {
    SaveGame::_this->SetPetChoosing(index);
    // Each pet starts again from zeros, so a value left over from the pet before fails the
    // comparison.
    std::vector<float> expected = none;
    // The first skill is used as an index unchecked, so each pet must have one; a negative second
    // or third skill means none.
    expected[pets[index].skill_1] = pets[index].skill_1_lvl;
    if (pets[index].skill_2 >= 0) expected[pets[index].skill_2] = pets[index].skill_2_lvl;
    if (pets[index].skill_3 >= 0) expected[pets[index].skill_3] = pets[index].skill_3_lvl;
    EXPECT_EQ(Player().PetSkillValue, expected) << "pet " << index;
  }
  // Index -1 takes the pet off and must clear its skills again.
  SaveGame::_this->SetPetChoosing(-1);
  EXPECT_EQ(Player().PetSkillValue, none);
}

TEST_F(ShardTest, TheRoadListKeepsOneCharacterOfEachRarityUntilItIsOwned) {
  // No character of the shipped tables drops on roads.
  auto& characters = GameDesign::Instance()._FileLumora_Character._SheetCharacter;
  // The rows are const to the game, so the cast changes the tables that the refresh below reads.
  for (const auto& row : characters) const_cast<design::CharacterRow&>(row).type = 5;
  ShardManager::RefreshShardSpawnData();
  ASSERT_FALSE(Player()._listShardSpawn->empty());
  const int first = Player()._listShardSpawn->front()._charIndex;
  // A second refresh must keep the character already on offer instead of drawing another.
  ShardManager::RefreshShardSpawnData();
  EXPECT_EQ(Player()._listShardSpawn->front()._charIndex, first);

  SaveGame::_this->SetUnlockCharacter(first, 0);
  ShardManager::RefreshShardSpawnData();
  // Starting with epic in the set makes an epic entry fail just like a repeated rarity.
  std::set<Rarity> seen{Rarity::epic};
  for (const auto& entry : *Player()._listShardSpawn) {
    EXPECT_NE(entry._charIndex, first);
    EXPECT_TRUE(seen.insert(entry._rarity).second);
  }
  characters.UnLoad();  // The next test reads it afresh.
}

TEST_F(ShardTest, LootFollowsTheWeights) {
  // The weights work as percentages, not as shares of their sum: 30 in 10,000 draws gives about
  // 3000, and half of the draws give nothing.
  Player()._listShardSpawn = {{{4, 30, Rarity::rare}, {9, 20, Rarity::legendary}}};
  EXPECT_TRUE(ShardManager::randomShardLoot(0).empty());
  const auto loot = ShardManager::randomShardLoot(10'000);
  ASSERT_EQ(loot.size(), 2u);
  // The spread of such a count is below 50, so a margin of 200 hardly ever fails by chance.
  for (const auto& [character, count] : loot) EXPECT_NEAR(count, character == 4 ? 3000 : 2000, 200);
}

}  // namespace
}  // namespace lumora
