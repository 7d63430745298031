/*
 * Makes each smelting recipe at the price in the design sheet, and follows the key recipe's price
 * as keys are made. Both tests reach the shop by following a smelting quest, and each further call
 * of the fixture's opener counts as a new visit.
 */
#include "data/design/game_design.h"
#include "data/save/materials.h"
#include "support/economy_test.h"

namespace lumora {
namespace {

class SmeltTest : public EconomyTest {
 protected:
  static constexpr int kMaterials = 6;

  void SetUp() override { LaunchCleared(5); }
  // A goal of 100 is far above what a test makes, so the quest stays open and its progress can be
  // read as a plain count.
  Quest& OpenSmeltShop() { return FollowQuest(Quest::QuestTypeNew::_Smelt, 100); }
};

TEST_F(SmeltTest, EachRecipeNamesWhatIsShortAndTakesExactlyItsPrice) {
  using enum TypeReward;
  // The position in this array is the material id, so the order must match the stock's.
  const std::array names{"沙粒", "雪花", "羽毛", "灵叶", "火焰", "精矿"};
  const struct {
    std::string tab, button;
    int row;
    std::vector<TypeReward> gives;
  } recipes[] = {
      {"TagProp", "KeyCoinCost", 0, {_Key}},
      {"TagProp", "PropCoinCost", 15, {_CoinMagnet, _Slow, _DoubleScore, _HeadStart, _Invincible}},
      {"TagChar", "NormalCoinCost", 11, {_UnlockChar}},
      {"TagChar", "RareCoinCost", 12, {_UnlockChar}},
      {"TagChar", "CharCoinCost", 13, {_UnlockChar}},
      {"TagPets", "PetsCoinCost", 14, {_UnlockPet}},
  };
  const Quest& quest = OpenSmeltShop();
  int made = 0;
  for (const auto& [tab, button, index, gives] : recipes) {
    SCOPED_TRACE(button);
    // Prices are read from the sheet and can change freely there, but moving a row breaks the
    // index given above.
    const auto& row = GameDesign::Instance()._FileLumoran_Elixir._Sheetcompound[index];
    Tap(tab);
    EXPECT_EQ(TextOf(button + "/Text"), std::to_string(row.coincost));

    // One short of everything, made up in the order in which it is asked for.
    Player().SetCurrentCoin(row.coincost - 1);
    for (const auto& [id, amount] : {std::pair{row.firstid, row.firstnumbers},
                                     {row.secondid, row.secondnumbers},
                                     {row.thirdid, row.thirdnumber}}) {
      // A negative id marks an unused ingredient slot.
      if (id < 0) continue;
      // Earlier ingredients are already complete, so the refusal must name this one. For a price
      // of 3, the stock is 2 at the tap and 3 afterwards.
      MaterialStock(id) = amount - 1;
      Tap(button);
      EXPECT_EQ(TextOf("TopBG/Title"), names[id] + std::string("不足"));
      Tap("TopBG/ButtonExit");
      ++MaterialStock(id);
    }
    Tap(button);
    EXPECT_EQ(TextOf("TopBG/Title"), "获取更多金币吧");
    Wait(2);
    Tap("TopBG/ButtonExit");
    Player().SetCurrentCoin(Player().currentCoin() + 1);

    Tap(button);
    EXPECT_EQ(Player().currentCoin(), 0);
    for (int id = 0; id < kMaterials; ++id) EXPECT_EQ(MaterialStock(id), 0);
    EXPECT_EQ(Last("gt_cost_coins"), fmt::format("Coin 炼金商店合成消耗 {} 0", row.coincost));
    EXPECT_EQ(quest._currentProgressNum, ++made);
    const RewardParam reward = Revealed();
    EXPECT_EQ(std::ranges::count(gives, reward.type), 1);
    EXPECT_EQ(reward.value, button == "PropCoinCost" ? 3 : 1);
    Collect();
    EXPECT_EQ(TextOf("SandNum"), "x0");
    // charIndex is read for characters alone, so checks meant for every recipe belong above this
    // line.
    if (reward.type != _UnlockChar) continue;
    EXPECT_TRUE(Player().listCharacterShop[reward.charIndex].IsOwned());
  }
}

TEST_F(SmeltTest, TheKeyRecipeMovesOnBetweenVisitsUntilTwelveAreMade) {
  for (int id = 0; id < kMaterials; ++id) MaterialStock(id) = 100;
  Player().SetCurrentCoin(5000);
  const auto makeKey = [this](int cost) {
    const double before = Player().currentCoin();
    Tap("KeyCoinCost");
    EXPECT_EQ(TextOf("RewardText"), fmt::format("第{}把钥匙", Player()._numKey + 1));
    Collect();
    EXPECT_EQ(before - Player().currentCoin(), cost);
  };
  OpenSmeltShop();
  EXPECT_FALSE(Shows("KeyInfo/ItemsLayout/ItemsInfoLayout/ItemsInfo1/Text"));
  // Three keys made in one visit cost 50 each; the price of 150 is met after reopening.
  for (int key = 0; key < 3; ++key) makeKey(50);
  OpenSmeltShop();
  EXPECT_EQ(TextOf("KeyInfo/ItemsLayout/ItemsInfoLayout/ItemsInfo1/Text"), "4");
  makeKey(150);

  // Jumps to the eleventh key, setting the three counters together so that they agree.
  Player()._numKey = Player()._keyCount = Player()._keyTurnID = 11;
  OpenSmeltShop();
  makeKey(550);
  OpenSmeltShop();
  EXPECT_EQ(TextOf("KeyInfo/ItemsLayout/ItemsInfoLayout/ItemsInfo0/Text"), "已获取全部钥匙");
  Tap("KeyCoinCost");
  EXPECT_EQ(Player()._keyCount, 12);
}

}  // namespace
}  // namespace lumora
