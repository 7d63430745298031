/*
 * Runs the daily reward track from its first claim to its last, checking the panel's texts, the
 * reported events and the saved day against each other. The first test earns its reward by playing
 * levels, while the others push the quests to completion directly and reopen the panel, since a
 * claim appears only once the day's quests are done. The clock is set before the launch and then
 * moved by skips, which is how gaps and changes of day are reached.
 */
#include "collection/hud_character_3d_model.h"
#include "data/save/daily_quests.h"
#include "meta/daily/day_reward.h"
#include "services/analytics/report_manager.h"
#include "support/economy_test.h"

namespace lumora {
namespace {

class DailyTrackTest : public EconomyTest {
 protected:
  static SaveGame::DailyReward& track() { return Player()._dailyReward; }
  void OpenTrack() { OpenTab("SmeltShop"); }
  void FinishQuestsAndReopen() {
    // Each quest is advanced by its whole need, so one call completes it whatever progress it
    // already has.
    for (const Quest& quest : Player()._questNew) {
      AdvanceDailyQuests(quest._currentQuest, quest._currentProgressNeed);
    }
    OpenTrack();
  }
};

TEST_F(DailyTrackTest, TheFirstDaysQuestsArePlayedAndItsRewardClaimedOnce) {
  LaunchCleared(5);
  OpenTrack();
  EXPECT_FALSE(Shows("Claim"));

  for (const char* level : {"level 4", "level 5"}) {
    Start(level);
    Do("autoplay 3");
    Do("tap btActiveCoin");
    Do("autoplay 100");
    AwaitWindow("LevelComplete");
    if (HasPanel("OpenBox")) Collect();
  }
  UIManager::Instance().OpenWindow(UIWindowType::DailyTask);
  Wait(0.5);
  ASSERT_EQ(TextOf("DailyQuestProgress"), "进度3/3");
  // Read before the claim, because both the reported total and the final balance are measured from
  // it.
  const int coins = int(Player().currentCoin());
  Tap("DAY_1/Claim");
  EXPECT_EQ(Last("gt_get_coins"), fmt::format("金币 每日任务奖励 500 {}", coins + 500));
  EXPECT_EQ(ReportManager::Instance().boxType, "每日任务翻倍");
  Collect();
  EXPECT_EQ(Player().currentCoin(), coins + 500);
  EXPECT_EQ(TextOf("DailyRewardProgress"), "当前累计1/7次");

  Tap("BtnExit");
  EXPECT_EQ(Window(), "Main");
  OpenTrack();
  EXPECT_FALSE(Shows("Claim"));
}

TEST_F(DailyTrackTest, AWeekIsClaimedByLocalDaysOverGapsAndAMonthsEnd) {
  using enum TypeReward;
  // One hour later it is the next local day but still the same day in UTC, so a track that counted
  // UTC days would fail at the second cell.
  options.now = "2026-02-26T15:30:00Z";  // Half an hour before local midnight.
  LaunchCleared(5);
  // Each gap is skipped before its claim. In local dates the claims fall on 26, 27 and 28
  // February, 1 and 4 March, and 1 and 2 April.
  const std::tuple<int, TypeReward, const char*> days[] = {{0, _Coin, "500"},
                                                           {kHour, _CoinMagnet, "3"},
                                                           {kDay, _Star, "5"},
                                                           {kDay, _Track, "步步生莲"},
                                                           {3 * kDay, _Coin, "800"},
                                                           {28 * kDay, _Slow, "2"},
                                                           {kDay, _UnlockChar, "麒麟儿"}};
  int day = 0;
  for (const auto& [gap, kind, value] : days) {
    const std::string cell = fmt::format("WeekOne/DAY_{}", ++day);
    SCOPED_TRACE(cell);
    Skip(gap);
    OpenTrack();
    EXPECT_FALSE(Shows("Claim"));
    FinishQuestsAndReopen();
    EXPECT_EQ(TextOf(cell + "/Value"), value);
    Tap(cell + "/Claim");
    EXPECT_EQ(Revealed().type, kind);
    Collect();
    // The saved day counts claims, not dates: after the gap of 28 days it goes from 5 to 6 like
    // after any other.
    EXPECT_EQ(track()._day, day);
  }
  OpenTrack();
  EXPECT_EQ(TextOf("WeekTwo/DAY_7/Value"), "团子熊猫");
  EXPECT_TRUE(HudCharacter3dModel::_this->PetModel);
  EXPECT_FALSE(Shows("Claim") || Shows("WeekOne/DAY_1/Value") || Shows("Resign"));
}

TEST_F(DailyTrackTest, TheHiddenMakeUpMovesTheTrackWhoseLastDayEndsIt) {
  LaunchCleared(5);
  // Three full weeks are taken as claimed, which puts the track at the start of its fourth.
  track()._day = 21;
  OpenTrack();
  const auto cells =
      FindObject("UI/Normal/DailyTaskView(Clone)")->GetAllInChildren<DayReward>(true);
  ASSERT_EQ(cells.size(), 28u);
  // The button is hidden in normal play, so the test has to switch it on before it can be tapped.
  cells.back()->object()->At("Resign")->SetActive(true);
  Watch("DAY_7/Resign");
  EXPECT_EQ(Last("gt_ad_show"), "补签 补签 19");
  // The make-up takes the track from 21 to 27, so that the last cell is the next to claim.
  EXPECT_EQ(track()._day, 27);

  FinishQuestsAndReopen();
  Tap("WeekFour/DAY_7/Claim");
  Collect();
  // A new day with finished quests would offer a claim if there were a cell left. None may appear,
  // and the last cell must keep its check mark.
  Skip(kDay);
  OpenTrack();
  FinishQuestsAndReopen();
  EXPECT_FALSE(Shows("Claim"));
  EXPECT_TRUE(cells.back()->object()->At("Check")->activeSelf());
  EXPECT_EQ(TextOf("DailyRewardProgress"), "当前累计7/7次");
}

}  // namespace
}  // namespace lumora
