// From the hub through a run to its result and back, by taps alone, and what a restart finds of it.
#include <sstream>

#include "engine/base/files.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

// Plays each road in one process and looks at its save from a second, with the folder as the link
// between them. The event log is read from that folder too, after both processes have ended.
class MainRoadTest : public ScreensTest {
 protected:
  // Fixes the clock, so that the day the game sees does not depend on when the test is run.
  MainRoadTest() { options.now = "2026-03-04T12:00:00Z"; }

  // Runs off the road, and waits for the revive offer to show its way out.
  void Fall() {
    Do("hold left");
    driver->WaitUntil([] { return runner().IsDie(); }, 20);
    Do("release");
    Wait(3.5);
    // A failed ASSERT leaves Fall but not its caller, so the taps that follow are still tried.
    ASSERT_TRUE(Window().ends_with("Relive"));
  }
  // The logged events of those names, in the order of the log.
  Texts Order(const Texts& names) const {
    // A missing log reads as empty text and gives an empty list, which then fails the caller's
    // comparison.
    Texts order;
    std::istringstream lines(ReadFile(folder.path() / "events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      const std::string name = Json::Parse(line)["name"].AsString();
      if (std::ranges::count(names, name)) order.push_back(name);
    }
    return order;
  }
  // What a launch leaves for the next to find.
  static std::string Belongings() {
    // Puts everything into one line of text, so that a single comparison covers it and a failure
    // shows both sides in full. A field added here is checked after the restart in both tests.
    const auto& p = Player();
    std::string text = fmt::format("coins {} stars {} stamina {} magnets {} level {} best {}",
                                   p.currentCoin(), p._star(), p.LabourNum(), p.NumActiveCoin(),
                                   p._current_max_level_mode_lvl, p.highScore());
    for (const auto& level : p._levelRateStarNum) text += fmt::format(" {}", level.GetTotalNum());
    for (const Quest& quest : p._questNew) {
      text += fmt::format(" {}/{}", quest._currentProgressNum, quest._currentProgressNeed);
    }
    return text;
  }
  // Memory is not shared between the two processes, so the first leaves its belongings in a file.
  // If play breaks off before the note is written, ReadFile has no value and the comparison fails.
  // The play function must do its own launch.
  void PlayThenRestart(const std::function<void()>& play) {
    const auto note = folder.path() / "belongings.txt";
    InOwnProcess([&] {
      play();
      WriteFile(note, Belongings());
    });
    InOwnProcess([&] {
      Launch();
      EXPECT_EQ(Belongings(), ReadFile(note));
    });
  }
};

TEST_F(MainRoadTest, ALevelFromTheHubToTheNextAndBack) {
  PlayThenRestart([this] {
    LaunchCleared(12);
    Player()._current_level_mode_lvl = 11;
    const int stamina = Player().LabourNum(), magnets = Player().NumActiveCoin();
    // The quest needs two levels and the road finishes one, so its progress ends at 1 and can
    // still be read as such.
    const Quest& levels = GiveQuest(Quest::QuestTypeNew::_Finish_Level, 2);
    Tap("levelmode");
    Tap("Level_13");
    // The 3 stamina paid here come back when level 13 is finished. Level 14 costs 3 again and is
    // given up, which is why the last check expects stamina - 3.
    EXPECT_EQ(Player().LabourNum(), stamina - 3);
    EXPECT_FALSE(HasPanel("Menu"));

    Do("autoplay 4");
    Tap("PauseBtn");
    EXPECT_EQ(TextOf("DailyQuestProgress"), "进度0/3");
    Tap("ResumeBtn");
    ExpectCountedIn();
    Tap("btActiveCoin");
    EXPECT_EQ(Player().NumActiveCoin(), magnets - 1);

    // The first fall is revived by a video and the second with stars. The event order checked at
    // the end depends on this order.
    for (const char* way : {"btAds", "btStar"}) {
      Fall();
      Tap(way);
      ExpectCountedIn();
    }
    EXPECT_EQ(Player()._star(), 7);

    Do("autoplay 120");
    AwaitWindow("LevelComplete");
    EXPECT_EQ(TextOf("LevelEndTxt"), "第13关");
    EXPECT_EQ(Player().LabourNum(), stamina) << "a finish gives the stamina back";
    EXPECT_EQ(levels._currentProgressNum, 1);
    // The ratings count from zero, so index 12 is level 13.
    EXPECT_GT(Player()._levelRateStarNum[12].GetTotalNum(), 0);
    Collect();

    Tap("NextLevelBtn");
    EXPECT_EQ(TextOf("Lvl_Begin_Text"), "14");
    Fall();
    Tap("topHud/Button");
    Tap("GoToMainMenuBtn");
    Tap("Back");
    EXPECT_EQ(Window(), "Main");
    EXPECT_TRUE(HasPanel("Menu"));
    EXPECT_EQ(Player().LabourNum(), stamina - 3);
  });

  // Events with other names are filtered out, so logging a new kind does not upset this list. The
  // restart writes to the same log and must add none of these.
  EXPECT_EQ(Order({"gt_start_play", "gt_progress", "gt_revive", "gt_end_play", "gt_cost_item",
                   "gt_ad_button_click", "gt_ad_show", "gt_ad_show_end"}),
            (Texts{"gt_start_play", "gt_cost_item",  // Level 13.
                   "gt_progress", "gt_ad_button_click", "gt_ad_show", "gt_ad_show_end",  // Video.
                   "gt_revive", "gt_progress", "gt_revive",                              // Stars.
                   "gt_end_play", "gt_progress",                                         // Finish.
                   "gt_start_play", "gt_end_play", "gt_progress"}));  // Level 14.
  EXPECT_EQ(Logged("gt_end_play", "result"), (Texts{"success", "fail"}));
}

TEST_F(MainRoadTest, AnEndlessRunToItsResultAndChest) {
  PlayThenRestart([this] {
    LaunchCleared(11);
    Tap("endlessmode");
    Tap("ButtonRun");
    Do("autoplay 15");
    run().SetEndlessHasGetBox(true);  // The road's own first chest is minutes away.
    Fall();
    Tap("topHud/Button");
    EXPECT_EQ(Window(), "EndlessResult");
    Collect();
    EXPECT_GT(Player().highScore(), 0);
    // A lower bound, so that coins collected besides those of the run do not fail it.
    EXPECT_GE(Player().currentCoin(), 2000 + run().EndlessCurrentCoin());

    Tap("Restart");
    Tap("ButtonRun");
    EXPECT_EQ(Window(), "InGame");
    // The flag for the box is not set in this second run, so one that opened now would be left
    // over from the first.
    Fall();
    Tap("topHud/Button");
    EXPECT_FALSE(HasPanel("OpenBox")) << "the chest was the last run's";
    Tap("ButtonBackMainMenu");
    EXPECT_EQ(Window(), "Main");
  });
  // The parentheses make two copies of the word, one for each run.
  EXPECT_EQ(Logged("gt_end_play", "result"), Texts(2, "uncompleted"));
}

}  // namespace
}  // namespace lumora
