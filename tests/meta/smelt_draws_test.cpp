#include "meta/smelt/smelt_draws.h"

#include <set>

#include "engine/base/random.h"
#include "support/save_test.h"

namespace lumora {
namespace {

using enum TypeReward;
using SmeltDrawsTest = SaveTest;

TEST_F(SmeltDrawsTest, RollsFallIntoTheBandsOfTheirSheets) {
  for (const auto& [roll, kind] : {std::pair{35, _CoinMagnet},
                                   {36, _Slow},
                                   {50, _Slow},
                                   {70, _DoubleScore},
                                   {90, _HeadStart},
                                   {91, _Invincible}}) {
    EXPECT_EQ(smelt::GetPropKind(roll), kind) << roll;
  }
  // By the first character of each list. The epic band ends at 92 and does not include it.
  for (const auto& [roll, first] :
       {std::pair{35, 1}, {36, 5}, {70, 5}, {71, 2}, {91, 2}, {92, 8}}) {
    EXPECT_EQ(smelt::GetCharList(roll).front(), first) << roll;
  }
  for (const auto& [roll, pet] :
       {std::pair{26, 6}, {27, 0}, {54, 5}, {70, 7}, {80, 8}, {94, 1}, {95, 9}}) {
    EXPECT_EQ(smelt::GetPetsIndex(roll), pet) << roll;
  }
}

TEST_F(SmeltDrawsTest, OwnedCharactersAndTheLastOfAListAreNeverDrawn) {
  using enum SaveGame::CharacterShop::enumCharacterShopState;
  auto& characters = Player().listCharacterShop;
  // Only the state counts: these three have no shards, and the fourth has all but is not owned.
  characters[1].state = bough;
  characters[4].state = chossing;
  characters[6].state = employed;
  characters[7].currentShard =
      GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[7].shard;

  Random::Seed(1);
  std::set<int> drawn;
  int consolations = 0;
  for (int i = 0; i < 1000; ++i) {
    const RewardParam reward = smelt::DrawCharacter(smelt::_commonCharId);
    if (reward.type == _UnlockChar) drawn.insert(reward.charIndex);
    consolations += reward.type == _Star && reward.value == 50;
  }
  EXPECT_EQ(drawn, (std::set{7, 15, 21}));
  EXPECT_NEAR(consolations, 250, 50);  // Half are owned, and there is one more draw.
}

TEST_F(SmeltDrawsTest, APlayerWithEveryPetGetsStars) {
  for (auto& pet : Player()._listPet) pet._state = SaveGame::Pets::enumPetState::bough;
  EXPECT_EQ(smelt::DrawPet().type, _Star);
}

}  // namespace
}  // namespace lumora
