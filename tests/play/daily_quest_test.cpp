// The dealing of the daily quests, and their panel in the daily-task window.
#include <set>

#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "meta/quests/daily_task_manager.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

using Rows = std::vector<int>;

class DailyQuestTest : public ScreensTest {
 protected:
  void SetUp() override {
    // A fixed clock, set before the launch, makes the day on which quests are dealt the same in
    // every run.
    options.now = "2026-12-30T12:00:00Z";
    LaunchPastTutorial([] { Player()._current_max_level_mode_lvl = 5; });
  }
  static Rows Held() {
    Rows rows;
    for (const auto& quest : Player()._questNew) rows.push_back(quest._indexInList);
    return rows;
  }
  // Zero days refreshes again on the same day, which must leave the quests and their progress
  // alone. The result lists the quests in the order of their slots, so comparisons depend on order
  // too.
  Rows RefreshAfterDays(int days) {
    Do(fmt::format("skip {}", days * 24 * 3600));
    DailyTaskManager::Instance().RefrshQuest();
    return Held();
  }
  void OpenTasks() {
    UIManager::Instance().OpenWindow(UIWindowType::DailyTask);
    Wait(0.5);
  }
};

TEST_F(DailyQuestTest, ThreeFixedDaysAndThenRandomOnesWithoutRepeats) {
  EXPECT_EQ(RefreshAfterDays(0), (Rows{0, 3, 6}));
  EXPECT_EQ(RefreshAfterDays(1), (Rows{1, 7, 9}));
  Player()._questNew[0]._currentProgressNum = 1;
  RefreshAfterDays(0);
  EXPECT_EQ(Player()._questNew[0]._currentProgressNum, 1);
  EXPECT_EQ(RefreshAfterDays(1), (Rows{3, 6, 10}));

  // The three fixed deals are used up by now, so this one is random and only its lack of repeats
  // can be tested.
  const Rows drawn = RefreshAfterDays(3);
  std::set<int> seen(drawn.begin(), drawn.end());
  for (int i = 0; i < 32; ++i) {
    DailyTaskManager::Instance().ChangeTask(1);
    seen.insert(Held()[1]);
  }
  // Three quests dealt and 32 swaps make 35 different ones; a single repeat would leave the set
  // smaller.
  EXPECT_EQ(seen.size(), 35u);
  DailyTaskManager::Instance().ChangeTask(1);  // The pool is empty, and is filled again.
}

TEST_F(DailyQuestTest, ThePanelReportsEachFinishOnceAndLeadsToTheRest) {
  OpenTasks();
  EXPECT_EQ(TextOf("Quest2/Info"), "收集100枚金币");
  EXPECT_FALSE(Shows("Quest1/Change"));

  Player()._questNew[1]._currentState = SaveGame::QuestNew::QuestState::_Finish;
  // Opened twice on purpose: the finish must be reported by the first opening and not again by the
  // second.
  OpenTasks();
  OpenTasks();
  EXPECT_EQ(TextOf("DailyQuestView/DailyQuestProgress"), "进度1/3");
  EXPECT_EQ(Events("gt_mission").size(), 1u);
  EXPECT_FALSE(Shows("Quest2/Go"));
  Tap("Quest1/Go");
  EXPECT_EQ(Window(), "LevelBaseMenu");
}

TEST_F(DailyQuestTest, AVideoSwapsAQuestAtTheFirstLookOfARandomDay) {
  RefreshAfterDays(0);
  // Three days in seconds. Nothing calls for a refresh here, so opening the window has to deal the
  // random quests itself.
  Do("skip 259200");
  OpenTasks();
  const Rows before = Held();
  Do("video close");
  Tap("Quest3/Change");
  // A video that is closed early earns no swap.
  EXPECT_EQ(Held(), before);
  Do("video complete");
  Tap("Quest3/Change");
  EXPECT_NE(Held()[2], before[2]);
  EXPECT_EQ(TextOf("Quest3/Info"), DailyTaskManager::Describe(Player()._questNew[2]));
  OpenTasks();
  // The swap is used up, and opening the window again does not bring its button back.
  EXPECT_FALSE(Shows("Quest3/Change"));
}

}  // namespace
}  // namespace lumora
