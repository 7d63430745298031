// What the windows at the end of a run pay, and that they pay it once.
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "meta/rewards/open_box.h"
#include "screens/results/ui_window_level_complete.h"
#include "screens/results/ui_window_th_end.h"
#include "support/screens_test.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

class ResultsTest : public ScreensTest {
 protected:
  // Crosses the finish with the first so many lucky coins in hand.
  void Finish(int level, int luckyCoins) {
    Start(fmt::format("level {}", level));
    for (int i = 0; i < luckyCoins; ++i) {
      run().CurrentStarData.SetStarState(i, SaveGame::RateStarLevel::StarState::Got);
    }
    runner().OnDie(Death::FinishLevel);
    AwaitWindow("LevelComplete");
  }
  void GiveUp() {
    Die();
    Tap("topHud/Button");
  }
};

TEST_F(ResultsTest, ALevelPaysOnceForItsThreeLuckyCoins) {
  LaunchCleared(0);
  Finish(1, 2);
  EXPECT_TRUE(Shows("NotEnoughStar"));
  EXPECT_EQ(Player().currentCoin(), 2000);
  EXPECT_EQ(TextOf("ProcessText"), "0 / 3");
  Do("tap NextLevelBtn");
  EXPECT_EQ(Window(), "LevelComplete") << "the buttons wait for the bar";
  Wait(1);
  EXPECT_EQ(TextOf("ProcessText"), "1 / 3");

  Finish(1, 3);
  EXPECT_FALSE(Shows("NotEnoughStar") || Shows("ProcessText"));
  EXPECT_EQ(TextOf("RewardNum"), "x100");
  Finish(1, 3);
  EXPECT_FALSE(Shows("RewardNum"));
  EXPECT_EQ(Player().currentCoin(), 2100);
  EXPECT_EQ(Player()._current_max_level_mode_lvl, 0);
}

TEST_F(ResultsTest, TheLastBossCountsThreeCoinsAndLeadsNowhere) {
  LaunchCleared(59);
  Finish(60, 0);
  EXPECT_EQ(Player()._levelRateStarNum[59].GetTotalNum(), 3);
  EXPECT_FALSE(Shows("NextLevelBtn"));
  const double coins = Player().currentCoin();
  Collect();
  EXPECT_EQ(Player().currentCoin(), coins + 16500);
}

TEST_F(ResultsTest, AQuitWhileTheBarFillsKeepsTheGreatReward) {
  InOwnProcess([this] {
    LaunchCleared(2);
    Finish(3, 0);
    ASSERT_FALSE(HasPanel("OpenBox"));
    Player().SetCurrentCoin(0);
  });
  Launch();
  EXPECT_EQ(Player()._current_max_level_mode_lvl, 2);
  EXPECT_EQ(Player().currentCoin(), 500);
}

TEST_F(ResultsTest, EachKindOfLevelRewardReachesItsOwnStock) {
  LaunchCleared(0);
  auto& p = Player();
  const auto stocks = [&] {
    return std::map<int, int>{{0, p.currentCoin()},   {1, p._star()},        {2, p.NumActiveCoin()},
                              {3, p.NumInvincible()}, {4, p.NumTimeShift()}, {9, p._numSand},
                              {10, p._numSnow},       {11, p._numFeather},   {12, p._numLeaf},
                              {13, p._numFlame},      {14, p._numMineral}};
  };
  for (int type = 0; type <= 15; ++type) {
    auto expected = stocks();
    if (expected.contains(type)) expected[type] += 4;
    UIWindowLevelComplete::SendCommonReward({.levelid = 0, .type = type, .value = 4});
    EXPECT_EQ(stocks(), expected) << type;
  }
  EXPECT_EQ(SaveGame::_this->GetCharacterPlaying(), 4);
  EXPECT_EQ(SaveGame::_this->GetSkinCharacterPlaying(), 2);
  EXPECT_EQ(SaveGame::_this->GetIndexPetChoosing(), 4);
}

TEST_F(ResultsTest, AnEndlessResultKeepsTheBestScoreAndCountsForQuests) {
  LaunchCleared(11);
  Player().SetHighScore(1200);
  const Quest& single = GiveQuest(Quest::QuestTypeNew::_Single_Game_Score, 2000, 0);
  const Quest& total = GiveQuest(Quest::QuestTypeNew::_Total_Score, 9000, 1);
  for (const int score : {1000, 2500}) {
    Start("endless");
    Die();
    run().SetCurrentEndlessScore(score);
    run().ArrayCurrentEndlessItem = {0, 2, 0, 0, 5, 0};
    Tap("topHud/Button");
    EXPECT_EQ(TextOf("History_Score_Text"), "1,200");
    EXPECT_EQ(Player().highScore(), std::max(score, 1200));
    EXPECT_EQ(single._currentProgressNum, score < 2000 ? 0 : score);
  }
  EXPECT_EQ(total._currentProgressNum, 3500);
  EXPECT_EQ(TextOf("Award_Item_02/Item_Num"), "5");
  EXPECT_FALSE(Shows("Award_Item_03/Item_Num") || Shows("Award_coin/Item_Num"));
}

// A bonus that was still due when the runner died, and the player gave up, is lost with the run.
TEST_F(ResultsTest, NothingChangesAnEndlessScoreOnceItsResultShows) {
  LaunchCleared(11);
  Start("endless");
  runner().CompleteTrickShot(MainCharacter::enumTypeTrickShot::PassThroughCanyon);
  ASSERT_FALSE(run().TrickShotString().empty());
  GiveUp();
  const std::string shown = TextOf("Score_Text");
  const double score = run().CurrentEndlessScore(), lifetime = Player().totalScore;
  Wait(2);
  EXPECT_EQ(run().CurrentEndlessScore(), score);
  EXPECT_EQ(Player().totalScore, lifetime);
  EXPECT_EQ(Player().highScore(), score);
  EXPECT_EQ(TextOf("Score_Text"), shown);
}

TEST_F(ResultsTest, AHuntPaysForItsCheckpointsAndChests) {
  LaunchCleared(20);
  Start("hunt");
  GiveUp();
  EXPECT_EQ(TextOf("THProgressText"), "0%");
  EXPECT_FALSE(HasPanel("OpenBox") || Shows("EarnText/Text"));

  Do("video close");
  Tap("TryAgainBtn");
  AwaitWindow("InGame");
  ASSERT_TRUE(SegmentManager::_this->_isSpecialEvent);
  for (int i = 0; i < 4; ++i) run()._ArrayCheckPointData[i].collected = true;
  runner()._pasNo = runner()._pasHa = true;
  GiveUp();
  EXPECT_EQ(TextOf("RewardImage_1/num"), "x9");
  EXPECT_EQ(Player()._star(), 19);
  EXPECT_EQ(Revealed().getWay, "周赛宝箱");
  Collect();
  EXPECT_EQ(Logged("gt_end_play", "result"), Texts(2, "fail"));
}

TEST_F(ResultsTest, TheHuntsPrizeOfTheWeekNeedsAWeek) {
  constexpr int kWeeklyPrize = 10;
  LaunchCleared(20);
  for (const auto& [week, prize] : {std::pair{-1, TypeReward::_Coin},
                                    {0, TypeReward::_UnlockChar},
                                    {1, TypeReward::_UnlockPet}}) {
    Player()._specialEvent.Week = week;
    UIWindowTHEnd::_SendReward(kWeeklyPrize, 1);
    EXPECT_EQ(Revealed().type, prize) << week;
    Collect();
  }
}

TEST_F(ResultsTest, TheHuntsShardsOfARarityThatNobodyHasGrantNothing) {
  constexpr int kEpicShards = 4;
  LaunchCleared(20);
  for (const auto& row : GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard) {
    const_cast<std::string&>(row.rarity) = "common";
  }
  ExpectError("No character of rarity epic");
  UIWindowTHEnd::_SendReward(kEpicShards, 1);
  EXPECT_FALSE(HasPanel("OpenBox"));
}

}  // namespace
}  // namespace lumora
