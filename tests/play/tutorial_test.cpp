// A new player's way through the guides, and the ways in which it can be interrupted.
#include "core/event_center.h"
#include "core/ui/ui_manager.h"
#include "data/design/run_rows.h"
#include "engine/ui/ui_rect.h"
#include "screens/tutorial/guide_mask.h"
#include "screens/tutorial/tutorial_manager.h"
#include "support/new_player_test.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;
using Steps = std::vector<TUTORIAL_TYPE>;

// Step numbers in the order in which a new player meets them, which is not numeric order.
const std::vector<int> kFirstGuides{22, 23, 26, 25, 24, 0,  1,  2,  30, 31,
                                    9,  10, 11, 12, 13, 15, 16, 17, 18, 19};

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

// Adds launches from a chosen point in the tutorial and a reading of what can be tapped. Tests
// name the steps that are still open, and the rest count as seen, so one guide can be tried
// without playing through those before it.
class TutorialTest : public NewPlayerTest {
 protected:
  // A player who has cleared so many levels, and has seen every step but these.
  void LaunchBefore(const Steps& open, int levels = 0, const std::function<void()>& editSave = {}) {
    LaunchPastTutorial([&] {
      // Levels count from 0 in the save, so 3 cleared levels are stored as 2, and none as -1.
      Player()._current_max_level_mode_lvl = levels - 1;
      for (auto& step : Player().tutorialCompleteData) {
        step.isComplete = std::ranges::count(open, step.type) == 0;
      }
      // Runs last, so a test's own edits win over the ones above.
      if (editSave) editSave();
    });
  }
  std::vector<std::string> Tappable() {
    std::vector<std::string> names;
    // Named so that the reply outlives the loop over the items inside it.
    const Json ui = Do("ui");
    for (const Json& item : ui["items"].items()) {
      const std::string path = item["path"].AsString();
      // Keeps the last part of the path: "Main/Panel/ButtonRun" gives "ButtonRun". Without a
      // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
      if (item["tappable"].AsBool()) names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
  }
  void ExpectEndlessInReach() {
    Tap("endlessmode");
    Tap("SellectRun/ButtonRun");
    AwaitWindow("InGame");
    EXPECT_EQ(run().CurrentGameMode(), GAME_MODE::ENDLESS);
  }
};

TEST_F(TutorialTest, LeadsFromNoSaveToEndlessMode) {
  Launch();
  PlayUntilShown(FirstUpgrade);
  // The stored 2 means that three levels are cleared when the upgrade guide appears.
  EXPECT_EQ(Player()._current_max_level_mode_lvl, 2);
  EXPECT_FALSE(IsDone(FirstShowEndless));
  PlayUntilDone(FirstShowEndless);
  EXPECT_EQ(GuidesSeen(), kFirstGuides);
  ExpectEndlessInReach();
}

TEST_F(TutorialTest, LeadsOnThroughTheItemLessonsAndTheFirstBossToTheSecondRealm) {
  const Steps later{UseInvincible,  UseTimeShift,     BossInsBegin,   BossInsEnd,
                    FirstBuildGate, FirstEnterJungle, ThemeChangeInfo};
  // Starts with six levels cleared, so the item lessons are the next thing to come.
  LaunchBefore(later, 6);
  PlayUntilShown(UseInvincible);
  EXPECT_EQ(Player()._current_level_mode_lvl, 6);
  PlayUntilShown(UseTimeShift);
  EXPECT_EQ(Player()._current_level_mode_lvl, 8);
  // The lesson holds the game still until it is answered.
  EXPECT_EQ(Time::scale(), 0);
  PlayUntilDone(BossInsEnd);
  EXPECT_EQ(Player()._current_level_mode_lvl, 9);
  Player().SetCurrentCoin(5000);
  PlayUntilDone(ThemeChangeInfo);
  std::vector<int> seen = GuidesSeen();
  // Which guides were seen matters here, not their order.
  std::ranges::sort(seen);
  EXPECT_EQ(seen, (std::vector{7, 8, 20, 21, 27, 28, 29}));
  EXPECT_FALSE(HasPanel("TutorialHint"));
}

// The game is quit with each of these steps on show. Quitting at step 30 passes over step 31.
class RelaunchTest : public TutorialTest, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(RelaunchTest, NeverLeavesThePlayerStuck) {
  // Each launch runs in its own process and ends with it, so the next one has nothing but the save
  // to go on.
  InOwnProcess([&] {
    Launch();
    Wait(2);
    ASSERT_TRUE(Tutorial().IsInTutorialState());
  });
  // The steps must be listed in the order in which they appear, since each launch plays forward
  // from the last save.
  for (const int step : GetParam()) {
    SCOPED_TRACE(step);
    InOwnProcess([&] {
      Launch();
      PlayUntilShown(TUTORIAL_TYPE(step), 200);
      if (IsShown(MoveRight)) {
        EXPECT_EQ(Player().currentCoin(), 100) << "the gift less the cleaning, once";
      }
    });
  }
  // The last launch stays in this process, because the checks below read its state.
  Launch();
  PlayUntilDone(FirstShowEndless, 200);
  for (const TUTORIAL_TYPE step : {LevelBase, BuildFirstTemple, FirstQuickFinish}) {
    EXPECT_TRUE(IsDone(step)) << int(step) << " would come back out of turn";
  }
  ExpectEndlessInReach();
}

// The two lists together quit at each step of kFirstGuides. Neighbouring steps are split between
// them, since quitting at one can pass over the next.
INSTANTIATE_TEST_SUITE_P(Tutorial, RelaunchTest,
                         testing::Values(std::vector{22, 23, 26, 25, 24, 0, 1, 2, 30, 9, 11, 13, 16,
                                                     18},
                                         std::vector{26, 31, 10, 12, 15, 17, 19}));

TEST_F(TutorialTest, APlayerWhoLostTheGuideGetsEndlessModeByTheLevels) {
  LaunchBefore({FirstPray, FirstChooseEmploy, FirstEmploy, FirstQuickFinish, FirstCollectReward,
                FirstGetReward, FirstUpgrade, FirstShowEndless},
               8, [] { Player()._current_level_mode_lvl = 7; });
  // Eight levels are cleared, yet the mode is still hidden. Winning the ninth has to bring its
  // guide back.
  EXPECT_FALSE(Shows("endlessmode"));
  Tap("levelmode");
  Tap("Level_9");
  Do("autoplay 100");
  AwaitWindow("LevelComplete");
  Wait(1);
  Tap("GoToMainMenuBtn");
  Tap("Back");
  EXPECT_TRUE(IsShown(FirstShowEndless));
  Wait(3);
  ExpectEndlessInReach();
}

TEST_F(TutorialTest, AStoryIsSkippedByATapAndAHighlightTakesTheOnlyTaps) {
  Launch();
  PlayUntilShown(GiveCoin);
  // While a story is told, the full background is the one thing that takes taps.
  EXPECT_EQ(Tappable(), std::vector<std::string>{"BGimg"});
  Tap("BGimg");
  ASSERT_TRUE(IsShown(Clean));
  // A tap beside the highlighted button, and then a long wait, must not move the guide on.
  Do("tapat 20 200");
  Wait(10);
  EXPECT_EQ(Tappable(), std::vector<std::string>{"ButtonClean(Clone)"});
  EXPECT_EQ(TextOf("FishText"), "谁能帮我搬开这些石头，拜托了。");
}

TEST_F(TutorialTest, AGuideWhoseControlIsHiddenStepsAsideUntilItShows) {
  LaunchBefore({BuildGuide}, 3, [] { Player().SetCurrentCoin(900); });
  ASSERT_TRUE(IsShown(BuildGuide));
  // The step is current, but its text stays hidden because the control it points at is not on show
  // yet.
  EXPECT_FALSE(Shows("FishText"));
  Tap("ButtonClean");
  EXPECT_TRUE(Shows("FishText"));
  Tap("BuildItem0(Clone)/Button");
  EXPECT_TRUE(Player().cultivate.progressInfoList[0].unlockProgress[0]);
  EXPECT_FALSE(HasPanel("TutorialHint"));
}

TEST_F(TutorialTest, AGuideThatIsEndedUnpressedGivesItsControlBack) {
  LaunchBefore({BackMenu, BuildGuide}, 3);
  Tap("levelmode");
  // Going back by hand ends the guide for this very button. Had the guide kept hold of it, the tap
  // would not lead to the main window.
  Tap("Back");
  EXPECT_EQ(Window(), "Main");
}

TEST_F(TutorialTest, AStoryWhoseSequelHasBeenToldEnds) {
  const Steps stories{GiveCoin, GetOut, TempleInfo, FirstEnterJungle, BossInsBegin};
  // An empty list marks each step as seen. The loop then reopens one story at a time, so what
  // follows it has already been told.
  LaunchBefore({});
  for (const TUTORIAL_TYPE step : stories) {
    Tutorial().SetTutorialCompleteForceByType(step, false);
    Tutorial().StartSimpleTutorial(step, 1);
    // Just outlasts the 1 passed to the start, by when the story must have closed itself.
    Wait(1.1);
    EXPECT_TRUE(IsDone(step) && !HasPanel("TutorialHint")) << int(step);
  }
}

TEST_F(TutorialTest, ALessonCutShortCompletesNothingLater) {
  LaunchBefore({MoveRight, MoveLeft, UseInvincible, FirstBuildGate});
  PlayUntilShown(MoveRight);
  Do("tapat 400 500");  // Anywhere on that side will do, and starts the lesson's last second.
  EXPECT_EQ(Time::scale(), 1);
  // Closes the lesson within its last second, while its completion is still pending.
  Tutorial().CloseUnfinishedTutorial();
  Tutorial().StartTutorial(UseInvincible);
  Tutorial().CloseUnfinishedTutorial();
  Time::SetScale(1);

  // The 10 keeps this guide up well beyond the wait below, so if it vanishes, something else
  // closed it.
  Tutorial().StartSimpleTutorial(FirstBuildGate, 10);
  // This would answer the invincibility lesson if it were still listening. The wait also outlasts
  // the pending second of the steering lesson.
  Do("boost invincible");
  Wait(1.2);
  EXPECT_TRUE(IsShown(FirstBuildGate));
  EXPECT_FALSE(IsDone(MoveRight) || IsDone(UseInvincible));
}

TEST_F(TutorialTest, AFrozenLessonSurvivesLeavingAndPausing) {
  LaunchBefore({MoveRight, MoveLeft});
  PlayUntilShown(MoveRight);
  Tap("PauseBtn");
  Tap("BackBtn");
  EXPECT_FALSE(HasPanel("TutorialHint"));
  // Leaving a frozen lesson must set time going again, or the hub would stand still.
  EXPECT_EQ(Time::scale(), 1);

  PlayUntilShown(MoveRight, 30);
  Tap("PauseBtn");
  Tap("ResumeBtn");
  Do("hold right");  // A key gets past the countdown's veil.
  Wait(0.3);
  Do("release");
  // Resuming has to return to the lesson's freeze, not to normal speed, and the key pressed during
  // the countdown must not count as the answer.
  EXPECT_EQ(Time::scale(), 0);
  PlayUntilDone(MoveLeft, 30);
}

TEST_F(TutorialTest, SteeringWaitsForItsLessonsInTheFirstLevelOnly) {
  LaunchBefore({MoveRight, MoveLeft});
  // Endless mode comes again after level 1 to show that the hidden steering controls return.
  for (const std::string mode : {"endless", "level 1", "endless"}) {
    Start(mode);
    EXPECT_EQ(Shows("InputClick/Left") && Shows("InputClick/Right"), mode == "endless");
    Tap("PauseBtn");
    Tap("BackBtn");
  }
}

TEST_F(TutorialTest, AnItemLessonCanBeAnsweredWithAnEmptyStock) {
  LaunchBefore({UseInvincible}, 6, [] { Player().SetNumInvincible(0); });
  // The step can be on show before the game has frozen, so both are awaited.
  PlayUntil([] { return IsShown(UseInvincible) && Time::scale() == 0; }, 100);
  Tap("btActiveInvincible");
  // With nothing in stock, the button leads to an offer, and taking it must complete the lesson
  // and let time run again.
  Tap("ADOrBuy/Item_1/btBuy");
  PlayUntilDone(UseInvincible, 10);
  EXPECT_TRUE(driver->WaitUntil([] { return Time::scale() == 1; }, 5));
}

TEST_F(TutorialTest, TheClosingLessonEndsTheRunInTheHub) {
  LaunchBefore({TutorialLevelComplete}, 1);
  Start("level 1");
  Tutorial().StartTutorial(TutorialLevelComplete);
  // Long enough for the lesson to close the run by itself and load the hub.
  Wait(5.7);
  EXPECT_EQ(Window(), "Main");
  EXPECT_TRUE(HasPanel("Menu") && HasPanel("CoinStar") && !HasPanel("TutorialHint"));
  EXPECT_FALSE(State()["playing"].AsBool());
}

TEST_F(TutorialTest, TheGuideMaskShowsEachIdOnce) {
  // With each step seen, no other guide competes for the screen.
  LaunchBefore({});
  const Ref<UiRect> control = SceneRoot().FindDeep("levelmode")->Get<UiRect>();
  GuideMask::ShowGuideMask(control, "1");
  const Ref<Object> mask =
      UIManager::Instance().GetUIPanelByType<GuideMask>(UIPanelType::GuideMask)->rootGameObject;
  EXPECT_EQ(TextOf("GuideInfo/Text"), GuideMask::GetMaskConfig("1")->info);
  EXPECT_TRUE(mask->At("HandUp")->activeSelf());
  EXPECT_GT(mask->At("HandUp")->position().y, control->object()->position().y);

  GuideMask::ShowGuideMask(control, "no such row");
  // An unknown id leaves no text and no hand behind from the row shown before.
  EXPECT_FALSE(Shows("GuideInfo/Text") || mask->At("HandUp")->activeSelf());
  GuideMask::CloseGuideMask();
  // Id 1 has been shown already, so this call must open nothing.
  GuideMask::ShowGuideMask(control, "1");
  EXPECT_FALSE(HasPanel("GuideMask"));

  // Has to be announced before the call that logs it. The 7 stands where the panel expects an id
  // as text.
  ExpectError("GuideMask params format error");
  UIManager::Instance().OpenUIPanel(UIPanelType::GuideMask, {control, 7});
  EXPECT_FALSE(HasPanel("GuideMask"));
}

}  // namespace
}  // namespace lumora
