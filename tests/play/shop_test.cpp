/*
 * Plays the shop tab through taps and videos, then checks balances, captions and the last event
 * reported under a name. The fixture opens the tab first, and the tests edit the save or move the
 * clock beneath it. Where a caption must be worked out afresh, they open the tab again before
 * reading it.
 */
#include "meta/shop/treature_box.h"
#include "support/economy_test.h"
#include "support/shown_component.h"

namespace lumora {
namespace {

class ShopTest : public EconomyTest {
 protected:
  void SetUp() override {
    LaunchCleared(5);
    OpenTab("Shop");
  }
};

TEST_F(ShopTest, ACoinPackNeedsItsWholePrice) {
  for (const auto& [pack, stars, coins] : {std::tuple<std::string, int, int>{"Coin pack", 12, 4800},
                                           {"Coin pack (1)", 24, 12000},
                                           {"Coin pack (2)", 36, 21600}}) {
    // The 7 coins already held make the first balance 4807, so a purchase that overwrote the
    // balance would show.
    Player().SetCurrentCoin(7);
    Player().SetStar(stars - 1);
    Tap(pack + "/board");
    EXPECT_EQ(TextOf("TopBG/Title"), "获取更多星星吧");
    Wait(2);
    Tap("TopBG/ButtonExit");

    // Adding one star to what is left, not setting the price, also proves that the refused tap
    // took none.
    Player().SetStar(Player()._star() + 1);
    Tap(pack + "/board");
    EXPECT_TRUE(Revealed().isCloseAllDouble);
    Collect();
    EXPECT_EQ(Player()._star(), 0);
    EXPECT_EQ(Player().currentCoin(), coins + 7);
    EXPECT_EQ(Last("gt_cost_coins"), fmt::format("星星 商店购买金币 {} 0", stars));
    EXPECT_EQ(Last("gt_get_coins"), fmt::format("金币 商店购买金币 {} {}", coins, coins + 7));
    EXPECT_EQ(Last("gt_shoptrade"), fmt::format("金币 {0}金币 {0} 星星 {1}", coins, stars));
  }
}

TEST_F(ShopTest, TheChestComesBackAtLocalMidnight) {
  Tap("ShopOpenChest");
  EXPECT_EQ(Revealed().getWay, "商店宝箱");
  Collect();
  EXPECT_TRUE(TextOf("ChestText").starts_with("03:59:")) << TextOf("ChestText");
  // Stops a minute short of local midnight, where the chest must still refuse.
  Skip(4 * kHour - 60);
  OpenTab("Shop");
  Tap("ShopOpenChest");
  EXPECT_FALSE(HasPanel("OpenBox"));

  Wait(60);
  EXPECT_EQ(TextOf("ChestText"), "每日免费宝箱");
  Tap("ShopOpenChest");
  EXPECT_TRUE(HasPanel("OpenBox"));
}

TEST_F(ShopTest, DaysSetByAClockThatWentBackAreOver) {
  Player().DailyShopBoxOpenTime = NetTime::NowCurrentTimeZone().AddDays(400);
  Player().FreeGiftNextUpdate = NetTime::Now().AddDays(400);
  // With no gift left, the caption's 4 can only come from a refill on opening.
  Player().FreeGiftCount = 0;
  OpenTab("Shop");
  EXPECT_EQ(TextOf("ChestText"), "每日免费宝箱");
  EXPECT_EQ(TextOf("FreeGift/Count"), "今日可领取次数：4");
}

TEST_F(ShopTest, FourStarGiftsComeBackAtMidnightUtc) {
  const Quest& quest = GiveQuest(Quest::QuestTypeNew::_Open_Chest, 9);
  EXPECT_EQ(Last("gt_ad_button_show"), "解锁物品 商店星星宝箱");
  // Neither a closed nor a failed video uses up a gift: the loop below still starts at 4.
  Watch("FreeGift", "close");
  Watch("FreeGift", "fail");
  EXPECT_EQ(Last("gt_ad_show_end"), "多倍奖励 商店星星宝箱 error");
  Tap("TopBG/ButtonExit");

  for (int left = 4; left > 0; --left) {
    EXPECT_EQ(TextOf("FreeGift/Count"), fmt::format("今日可领取次数：{}", left));
    Watch("FreeGift");
    Collect();
  }
  EXPECT_EQ(Last("gt_ad_show"), "多倍奖励 商店星星宝箱 24");
  EXPECT_EQ(Last("gt_get_coins"), "星星 商店星星宝箱 5 30");
  EXPECT_EQ(quest._currentProgressNum, 4);
  EXPECT_FALSE(Player().NotifyFreeGift());
  Watch("FreeGift");
  EXPECT_EQ(Player()._star(), 30);

  // The skips add up: 11 hours fall short of midnight UTC, and one more reaches it.
  for (const auto& [hours, caption] : {std::pair{11, "今日已领完"}, {1, "今日可领取次数：4"}}) {
    Skip(hours * kHour);
    OpenTab("Shop");
    EXPECT_EQ(TextOf("FreeGift/Count"), caption);
  }
}

TEST_F(ShopTest, AVideoThatEndsAfterTheLastGiftHasGoneGivesNothing) {
  Do("tap FreeGift");
  // The count runs out while the video is still playing, so its end must not take it to -1.
  Player().FreeGiftCount = 0;
  Wait(1);
  EXPECT_FALSE(HasPanel("OpenBox"));
  EXPECT_EQ(Player().FreeGiftCount, 0);
  EXPECT_EQ(TextOf("FreeGift/Count"), "今日已领完");
}

TEST_F(ShopTest, TheVideoChestsWaitDoublesHoweverItsVideoEnds) {
  ShownComponent<TreatureBox> chest("Prefabs/UIWindow/Shop/TreatureBox");
  // The first wait is five minutes and the second ten, though the second video was closed and
  // opened no box.
  for (const auto& [ending, wait] :
       {std::pair<std::string, std::string>{"complete", "04:5"}, {"close", "09:5"}}) {
    Watch("TreatureBox(Clone)", ending);
    chest->Update();
    EXPECT_TRUE(TextOf("TreatureBox(Clone)/time").starts_with(wait));
    EXPECT_EQ(HasPanel("OpenBox"), ending == "complete");
    if (HasPanel("OpenBox")) Collect();
    Skip(kHour);
    chest->Update();
    EXPECT_FALSE(Shows("TreatureBox(Clone)/time"));
  }
  // A day later, enabling the chest puts the wait back to 5.
  Skip(kDay);
  chest->OnEnable({});
  EXPECT_EQ(Player().TreatureBoxCoolDownMin, 5);
}

}  // namespace
}  // namespace lumora
