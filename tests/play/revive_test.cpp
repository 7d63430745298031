// Every way back into a run after a death, and the help that follows it.
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "support/screens_test.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

using ReviveTest = ScreensTest;

TEST_F(ReviveTest, ALevelOffersThreeVideosAndThenOnlyStars) {
  LaunchCleared(11);
  Start("level 10");  // A boss level never offers to skip a stretch.
  const Quest& quest = GiveQuest(Quest::QuestTypeNew::_AD_Revive, 5);
  Player().SetStar(3);

  Die();
  Tap("btAds");
  ExpectCountedIn();

  Do("video close");
  // This revive goes through a video cut short, so the progress of 1 asserted below still comes
  // from the first video.
  Die();
  Tap("btAds");
  ExpectCountedIn();
  EXPECT_EQ(quest._currentProgressNum, 1) << "a video closed early revives, but earns nothing";

  Die();
  Tap("btStar");
  ExpectCountedIn();
  EXPECT_EQ(Player()._star(), 0);
  // Three revives leave only two entries, because coming back through a video closed early logs no
  // gt_revive.
  EXPECT_EQ(Logged("gt_revive", "method"), (Texts{"广告", "星星"}));
  EXPECT_EQ(Events("gt_revive").back()["star_left"].AsInt(), 0);

  Die();
  // Two videos and one payment of three stars are enough to take the video button away. With no
  // stars left, tapping btStar keeps the window open, so giving up is the only way on.
  EXPECT_FALSE(Shows("btAds"));
  EXPECT_TRUE(Shows("NotEnough/Text"));
  Tap("btStar");
  EXPECT_EQ(Window(), "LevelRelive");
  Tap("topHud/Button");
  EXPECT_EQ(Window(), "LevelFail");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(Logged("gt_end_play", "result"), Texts{"fail"});
}

TEST_F(ReviveTest, TheFirstLevelsReviveForNothingAndHelpForNothing) {
  LaunchCleared(2);
  Start("level 3");
  Do("autoplay 15");
  const float reached = run().LevelDistance();
  const int shields = Player().NumInvincible();
  const double coins = Player().currentCoin();
  for (int death = 0; death < 2; ++death) {
    Die();
    EXPECT_FALSE(Shows("btStar"));
    Tap("btAds");
    // A quarter of the distance reached is a loose lower bound: it leaves room for the runner
    // being set back, but catches a bar that starts again from zero.
    EXPECT_GT(run().LevelDistance(), reached / 4) << "the bar goes on from the revive";
    ExpectCountedIn();
  }
  EXPECT_EQ(Logged("gt_revive", "method"), Texts(2, "前三关免费复活"));
  EXPECT_TRUE(Events("gt_ad_show").empty());
  // The two free revives add a single shield between them. Coins may grow during play but must not
  // shrink.
  EXPECT_EQ(Player().NumInvincible(), shields + 1);
  EXPECT_GE(Player().currentCoin(), coins);
}

TEST_F(ReviveTest, OnlyAWatchedVideoSkipsAStretch) {
  LaunchCleared(11);
  Start("level 12");
  const Quest& quest = GiveQuest(Quest::QuestTypeNew::_AD_Revive, 5);
  const auto getStuck = [this] {
    Do("autoplay 3");
    // Sets the repeat count to 3 and names the current stretch as the place of the last death, so
    // that the Die below brings up the skip dialog, which also hides the give-up button.
    run().SameLevelSegementTime = 3;
    run().LastDieLevelSegement = runner().CurrentRoad->_levelSegment;
    Die();
    EXPECT_TRUE(HasPanel("Dialog"));
    EXPECT_FALSE(Shows("topHud/Button"));
  };

  getStuck();
  Do("video close");
  Tap("SkipRoad/Button/ButtonYes");
  ExpectCountedIn();
  EXPECT_FALSE(HasPanel("Dialog"));
  // A video closed early still puts the player back into the run, but a ReliveDistance of 0 shows
  // that no stretch was skipped.
  EXPECT_EQ(run().ReliveDistance, 0);
  EXPECT_TRUE(Events("gt_revive").empty());

  getStuck();
  Do("video complete");
  Tap("SkipRoad/Button/ButtonYes");
  ExpectCountedIn();
  EXPECT_GT(run().ReliveDistance, 0);
  EXPECT_EQ(Events("gt_progress").back()["skip"].AsInt(), 1);
  EXPECT_EQ(quest._currentProgressNum, 1);

  // A failed video's notice takes the offer's place, and must still leave a way out.
  getStuck();
  Do("video fail");
  Tap("SkipRoad/Button/ButtonYes");
  Wait(1);
  Tap("TopBG/ButtonExit");
  Wait(2);
  Tap("topHud/Button");
  EXPECT_EQ(Window(), "LevelFail");
}

TEST_F(ReviveTest, EndlessRunsComeBackWithTheirHudAndSellHelp) {
  LaunchCleared(11);
  Start("endless");
  Do("video close");
  Die(Death::MissThePlatform);
  Tap("btAds");
  // No help is on sale after a video closed early; the second round, with a full video, gets the
  // button.
  EXPECT_FALSE(Shows("ButtonBuy"));
  ExpectCountedIn();
  EXPECT_TRUE(Shows("_strScore"));

  Do("video complete");
  Die(Death::MissThePlatform);
  Tap("btAds");
  AwaitPanel("Ready");
  const int hourglasses = Player().NumTimeShift();
  const double coins = Player().currentCoin();
  EXPECT_EQ(TextOf("strPrice"), "800");
  // The 800 coins go at once, while the hourglass stays on its way until the pause below.
  Tap("ButtonBuy");
  EXPECT_EQ(Player().currentCoin(), coins - 800);
  // Leaving in mid-flight delivers the item at once, and its arrival adds no other.
  Do("pause");
  EXPECT_EQ(Player().NumTimeShift(), hourglasses + 1);
  Do("resume");
  Wait(2.2);
  EXPECT_EQ(Player().NumTimeShift(), hourglasses + 1);
  EXPECT_EQ(Logged("gt_revive", "ectype_type"), Texts{"无尽模式"});
}

TEST_F(ReviveTest, AVideoThatEndsAfterThePlayerGaveUpRevivesNothing) {
  LaunchCleared(20);
  for (const auto& [mode, window] :
       {std::pair{"level 12", "LevelFail"}, {"endless", "EndlessResult"}, {"hunt", "THEnd"}}) {
    Start(mode);
    Die();
    // Both in one frame, before the video's page can cover the window.
    const Ref<Object> offer = UIManager::Instance()
                                  .GetUIWindowByType<UIWindow>(*UIManager::Instance().ShownWindow())
                                  ->rootGameObject;
    // The handlers are called directly, with no frame in between. Accepting comes first, so the
    // video ends when the player has already given up the window that offered it.
    offer->At<Button>("topHud/reviceStart/btAds")->onClick();
    offer->At<Button>("topHud/Button")->onClick();
    Wait(2);
    EXPECT_EQ(Window(), window);
    EXPECT_FALSE(run().IsPlayGame() || HasPanel("Ready"));
  }
  EXPECT_TRUE(Events("gt_revive").empty());
}

}  // namespace
}  // namespace lumora
