// The hub, its two bars, the buff strip and stamina, by taps.
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_rect.h"
#include "screens/tutorial/tutorial_manager.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

class HubTest : public ScreensTest {
 protected:
  // The edit runs after the level is set, so it can build on that value or override it.
  void LaunchAtLevel(int highest, const std::function<void()>& edit = {}) {
    LaunchPastTutorial([&] {
      Player()._current_max_level_mode_lvl = highest;
      if (edit) edit();
    });
  }
  static void SetLearnt(TUTORIAL_TYPE lesson, bool learnt) {
    TutorialManager::Instance().SetTutorialCompleteForceByType(lesson, learnt);
  }
  // Searches below the main window only, so an object of the same name in another panel cannot be
  // picked up. Objects that are switched off are found as well, which lets tests check that they
  // are off.
  static Ref<Object> InHub(std::string_view path) {
    return UIManager::Instance()
        .GetUIWindowByType<UIWindow>(UIWindowType::Main)
        ->rootGameObject->At(path);
  }
  // Asks for activeInHierarchy, so a mark under a hidden parent counts as hidden.
  static bool MenuShows(std::string_view path) {
    const auto menu = UIManager::Instance().GetUIPanelByType<UIWindow>(UIPanelType::Menu);
    return menu->rootGameObject->At(path)->activeInHierarchy();
  }
  // Tests that write fields of the record directly call this before they read the menu's dots and
  // bubbles.
  void ReopenMenu() {
    UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
    Wait(0.1);
  }
};

// The tab menu and the currency bar go away together when the level menu opens, and must both be
// back after leaving it.
TEST_F(HubTest, LeadsToEachModeAndToTheSettings) {
  LaunchAtLevel(5);
  Tap("levelmode");
  EXPECT_EQ(Window(), "LevelBaseMenu");
  EXPECT_FALSE(HasPanel("Menu") || Shows("textLuckyCoinNum"));
  Tap("Back");
  EXPECT_TRUE(HasPanel("Menu") && Shows("textLuckyCoinNum"));

  Tap("SettingBtn");
  EXPECT_EQ(Window(), "Settings");
  EXPECT_FALSE(HasPanel("Menu"));
  UIManager::Instance().OpenWindow(UIWindowType::Main);
  Wait(0.5);

  Player().SetHighScore(12345);
  Tap("endlessmode");
  Tap("ButtonRun");
  EXPECT_EQ(Window(), "InGame");
  EXPECT_EQ(TextOf("textHighScoreNum"), "12,345");
  EXPECT_FALSE(HasPanel("Menu") || Shows("textLuckyCoinNum"));
}

TEST_F(HubTest, ShowsOnlyWhatTheLessonsHaveReached) {
  LaunchAtLevel(0);
  for (const auto lesson :
       {TUTORIAL_TYPE::Clean, TUTORIAL_TYPE::FirstUpgrade, TUTORIAL_TYPE::FirstShowEndless}) {
    SetLearnt(lesson, false);
  }
  // The lessons were unset behind the hub's back, so the window is opened again to lay out its
  // buttons from them.
  UIManager::Instance().OpenWindow(UIWindowType::Main);
  EXPECT_FALSE(Shows("levelmode") || Shows("endlessmode") || Shows("SettingBtn") ||
               HasPanel("Menu"));

  EventCenter::BroadCast(EventTypes::LevelBase);
  const auto level = InHub("levelmode")->Get<UiRect>();
  const float height = level->anchoredPosition().y;
  EXPECT_TRUE(Shows("levelmode"));
  // While it is the only mode, the level button stands in the middle. Once the endless button
  // joins it, it moves to x 35 and must keep the height noted above.
  EXPECT_NEAR(level->object()->position().x, 0, 0.01);

  SetLearnt(TUTORIAL_TYPE::FirstShowEndless, true);
  EventCenter::BroadCast(EventTypes::OpenEndless);
  EXPECT_TRUE(Shows("endlessmode"));
  EXPECT_EQ(level->anchoredPosition(), Vec2(35, height));

  EXPECT_TRUE(Shows("RealNameBtn"));
  // The button has to vanish through the setter alone, without the hub being opened again.
  Player().SetIsRealVerfied(true);
  EXPECT_FALSE(Shows("RealNameBtn"));
}

TEST_F(HubTest, TabsFollowTheWindowShown) {
  LaunchAtLevel(20);
  const std::pair<std::string, std::string> tabs[] = {{"Dancer", "DancerShop"},
                                                      {"SmeltShop", "DailyTask"},
                                                      {"TreatureHunt", "TreatureHunter"},
                                                      {"Shop", "Shop"}};
  for (const auto& [tab, window] : tabs) {
    SCOPED_TRACE(tab);
    // The prefix ties the path to the menu bar, since a window may contain an object with the same
    // name as a tab. The second tap on the same tab leads back to the hub.
    const std::string button = "Menu(Clone)/" + tab;
    Tap(button);
    EXPECT_EQ(Window(), window);
    EXPECT_TRUE(MenuShows(tab + "/Selected") && !MenuShows("Run/Selected"));
    Tap(button);
    EXPECT_EQ(Window(), "Main");
  }

  UIManager::Instance().OpenWindow(UIWindowType::LevelBaseMenu);
  Wait(0.5);
  EXPECT_FALSE(MenuShows("Run/Selected"));
  Tap("Menu(Clone)/Run");
  EXPECT_EQ(Window(), "Main");
}

TEST_F(HubTest, TabsUnlockWithTheirBubblesAndDots) {
  LaunchAtLevel(1);
  // With only level 1 reached, a tap on these tabs leaves the hub in place and no dot invites one.
  for (const std::string tab : {"Shop", "SmeltShop", "TreatureHunt"}) {
    Tap("Menu(Clone)/" + tab);
    EXPECT_EQ(Window(), "Main");
    EXPECT_FALSE(MenuShows(tab + "/notify"));
  }

  Player()._current_max_level_mode_lvl = 4;
  ReopenMenu();
  EXPECT_TRUE(MenuShows("Shop/notify"));
  // The bubbles come one at a time. The tap beside the tabs dismisses the Shop's, and only then
  // does the one for SmeltShop appear. Both are remembered in the record as seen.
  for (const std::string tab : {"Shop", "SmeltShop"}) {
    EXPECT_EQ(MenuShows("Shop/OpenInfoBg"), tab == "Shop");
    EXPECT_EQ(MenuShows("SmeltShop/OpenInfoBg"), tab == "SmeltShop");
    Do("tapat 270 90");
    Wait(0.2);
  }
  EXPECT_TRUE(Player().isOpenShopInfo && Player().isOpenDailyTaskInfo);

  EXPECT_FALSE(MenuShows("SmeltShop/notify"));
  for (auto& quest : Player()._questNew)
    quest._currentState = SaveGame::QuestNew::QuestState::_Finish;
  ReopenMenu();
  EXPECT_TRUE(MenuShows("SmeltShop/notify"));
  // The quests are still finished here, so it is the reward's countdown that removes the dot of
  // SmeltShop. The Shop loses its dot because no free gift is left and the next is an hour away.
  Player()._dailyReward._state = SaveGame::DailyReward::State::_COUNT_DOWN;
  Player().FreeGiftCount = 0;
  Player().FreeGiftNextUpdate = NetTime::Now().AddHours(1);
  ReopenMenu();
  EXPECT_FALSE(MenuShows("SmeltShop/notify") || MenuShows("Shop/notify"));
}

TEST_F(HubTest, TheCurrencyBarShortensMillionsAndShowsMultipliers) {
  LaunchAtLevel(0);
  // Amounts below a million are written out in full. From there on they are rounded to whole
  // millions, so 1,499,999 reads 1M and 2,600,000 reads 3M.
  const std::pair<double, const char*> amounts[] = {
      {999'999, "999,999"}, {1e6, "1M"}, {1'499'999, "1M"}, {2'600'000, "3M"}};
  for (const auto& [amount, text] : amounts) {
    Player().SetCurrentCoin(amount);
    Player().SetStar(amount);
    EXPECT_EQ(TextOf("textCoin"), text);
    EXPECT_EQ(TextOf("textStar"), text);
  }
  DataCenter::Instance().SetMultiStar(1.5f);
  EXPECT_EQ(TextOf("baseXStar/textMulti"), "x 1.5");
  DataCenter::Instance().ResetMutilStar();
  EXPECT_FALSE(Shows("baseXStar/textMulti"));
}

TEST_F(HubTest, ABuffIconBlinksFromItsLastHalfMinuteToItsEnd) {
  LaunchAtLevel(0, [] { Player()._coinBoostEndTime = NetTime::Now().AddMinutes(10); });
  const Ref<Object> icon = InHub("BuffLayout/CoinBuff");
  const auto blinks = [&] { return icon->Get<Animator>()->enabled(); };
  // Skipping moves the clock, and the short wait gives the strip frames in which to notice it.
  const auto after = [&](int seconds) {
    Do(fmt::format("skip {}", seconds));
    Wait(0.4);
  };
  EXPECT_TRUE(icon->activeSelf() && !blinks());
  EXPECT_FALSE(InHub("BuffLayout/ScoreBuff")->activeSelf());
  // Of the 600 seconds about 25 are left, which is inside the last half minute.
  after(575);
  EXPECT_TRUE(blinks());
  // A renewal puts the end ten minutes off again, yet the icon that has begun to blink goes on
  // blinking until the buff is over.
  Player()._coinBoostEndTime = NetTime::Now().AddMinutes(10);
  after(1);
  EXPECT_TRUE(blinks());
  after(600);
  EXPECT_FALSE(icon->activeSelf() || blinks());
}

TEST_F(HubTest, StaminaComesBackOverTimeAlsoWhileTheGameIsClosed) {
  // The first session runs in a process of its own, so the launch after it shares no memory with
  // it.
  InOwnProcess([this] {
    LaunchAtLevel(5, [] { Player().SetLabourNum(15); });
    // One point takes 120 seconds. 250 seconds are two points and 10 seconds of the next, so 15
    // becomes 17 with 110 seconds, or 1:50, to go.
    Player()._countDownStartTime = NetTime::NowCurrentTimeZone().AddSeconds(-250);
    Do("tap levelmode");
    // The frames are stepped singly because a negative countdown might show for just one of them
    // while the missed points are being added.
    for (int frame = 0; frame < 15; ++frame) {
      driver->Step();
      if (Shows("GroupLabour/CountDown")) {
        EXPECT_EQ(TextOf("GroupLabour/CountDown").find('-'), std::string::npos);
      }
    }
    EXPECT_EQ(TextOf("GroupLabour/LabourNum"), "17/20");
    EXPECT_EQ(TextOf("GroupLabour/CountDown"), "1:50");
    // The 10 seconds already counted and these 180 make one more point and 70 seconds, hence 18
    // after the relaunch.
    Do("skip 180");
  });
  Launch();
  Tap("levelmode");
  EXPECT_EQ(TextOf("GroupLabour/LabourNum"), "18/20");
  // An hour would be worth 30 points, but the count stops at 20, and a tap on a full bar offers
  // nothing.
  Do("skip 3600");
  Wait(0.5);
  EXPECT_EQ(TextOf("GroupLabour/LabourNum"), "20/20");
  EXPECT_EQ(TextOf("GroupLabour/CountDown"), "已满");
  Tap("GroupLabour");
  EXPECT_FALSE(HasPanel("Dialog"));
}

TEST_F(HubTest, AStepThatSeemsToStartLaterBecauseTheClockWentBackStartsAgain) {
  LaunchAtLevel(5, [] {
    Player().SetLabourNum(15);
    // A start in the future would make the elapsed time negative. The step must begin anew with
    // its full 120 seconds instead of keeping the player waiting for the extra hour.
    Player()._countDownStartTime = NetTime::NowCurrentTimeZone().AddHours(1);
  });
  Tap("levelmode");
  const std::string left = TextOf("GroupLabour/CountDown");
  // A second may tick over before the text is read, so both values are accepted.
  EXPECT_TRUE(left == "2:00" || left == "1:59") << left;
  Do("skip 120");
  Wait(0.5);
  EXPECT_EQ(TextOf("GroupLabour/LabourNum"), "16/20");
}

TEST_F(HubTest, StaminaIsBoughtWithCoinsOrMadeUnlimitedByAVideo) {
  LaunchAtLevel(5, [] {
    Player().SetLabourNum(2);
    Player().SetCurrentCoin(600);
    Player()._countDownStartTime = NetTime::NowCurrentTimeZone();
  });
  Tap("levelmode");
  Tap("GroupLabour");
  // The purchase takes 500 of the 600 coins and adds 10 points to the 2.
  Tap("Item_2/btBuy");
  EXPECT_EQ(TextOf("GroupLabour/LabourNum"), "12/20");
  EXPECT_EQ(TextOf("textCoin"), "100");

  Tap("GroupLabour");
  Tap("Item_1/btBuy");
  EXPECT_FALSE(Shows("GroupLabour/LabourNum"));
  EXPECT_EQ(TextOf("GroupLabour/CountDown"), "04:59");

  // The extra second covers the wait, so the text still reads 65:00. It also shows that minutes
  // are not carried over into hours. The 3901 seconds skipped below are this whole period.
  Player()._fullLabourEndTime = NetTime::Now().AddMinutes(65).AddSeconds(1);
  Wait(0.5);
  EXPECT_EQ(TextOf("GroupLabour/CountDown"), "65:00");
  Do("skip 3901");
  Wait(0.1);
  EXPECT_EQ(TextOf("GroupLabour/LabourNum"), "20/20");
}

}  // namespace
}  // namespace lumora
