// The HUD and the panels over it.
#include "core/event_center.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "screens/hud/hit_boss_ui_panel.h"
#include "support/screens_test.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

using HudTest = ScreensTest;

// The quest asks for two uses, and both the stocked item and the lent one count towards it.
TEST_F(HudTest, ABoostCostsOneItemAndTheLentOneGoesFirst) {
  LaunchCleared(11);
  Start("level 12");
  const Quest& quest = GiveQuest(Quest::QuestTypeNew::_Use_Prop, 2);
  Player().SetNumInvincible(5);
  Tap("btActiveInvincible");
  EXPECT_TRUE(run().IsInvincibleOn());
  EXPECT_EQ(TextOf("btActiveInvincible/ScaleContent/_bg/_number"), "4");

  // Set while the boost is still running, so that the next tap can show that it neither spends nor
  // clears anything.
  Player().isGetTempProp = 3;
  Tap("btActiveInvincible");
  EXPECT_EQ(Player().isGetTempProp, 3) << "a tap on a running boost takes nothing";
  runner().EndInvincible();
  Tap("btActiveInvincible");
  EXPECT_TRUE(run().IsInvincibleOn());
  EXPECT_EQ(Player().NumInvincible(), 3);
  // The stock falls by one at both uses, from 5 to 4 to 3. Only the logged method tells that the
  // second took back the lent item.
  EXPECT_EQ(Logged("gt_cost_item", "method"), (Texts{"游戏中使用", "临时道具收回"}));
  EXPECT_EQ(quest._currentState, Quest::QuestState::_Finish);
}

// Closing the offer resumes the run without the boost. Buying resumes it with the boost already
// on, so one of the bought items is spent at once and 2 remain.
TEST_F(HudTest, AnEmptyButtonPausesTheRunAndOffersMore) {
  LaunchCleared(11);
  Start("level 12");
  Player().SetNumActiveCoin(0);
  Tap("btActiveCoin");
  ASSERT_TRUE(HasPanel("Dialog"));
  EXPECT_EQ(Time::scale(), 0);
  Tap("TopBG/ButtonExit");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(run().IsCoinMagnetOn());

  Tap("btActiveCoin");
  Tap("ADOrBuy/Item_2/btBuy");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(run().IsCoinMagnetOn());
  EXPECT_EQ(Player().NumActiveCoin(), 2);
}

TEST_F(HudTest, AVideoThatAnswersLateDoesNotLiftThePause) {
  LaunchCleared(11);
  Start("level 12");
  Player().SetNumActiveCoin(0);
  Tap("btActiveCoin");
  // One finger asks for the video in the frame in which another closes the offer.
  const Json ui = Do("ui");
  for (const Json& item : ui["items"].items()) {
    if (!item["path"].AsString().ends_with("Item_1/btBuy")) continue;
    const auto& rect = item["rect"].items();
    // The rectangle holds left, top, width and height, so this presses the middle of the button.
    // The finger is number 1, apart from the one that taps the exit.
    Do(fmt::format("press 1 {} {}", rect[0].AsInt() + rect[2].AsInt() / 2,
                   rect[1].AsInt() + rect[3].AsInt() / 2));
    Do("lift 1");
  }
  Do("tap TopBG/ButtonExit");
  // The player has paused by the time the reward arrives. The items must still be credited, but
  // time has to stay at 0 and no magnet may start.
  Tap("PauseBtn");
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_GT(Player().NumActiveCoin(), 0);
  EXPECT_FALSE(run().IsCoinMagnetOn());
}

TEST_F(HudTest, OnlyItsButtonsKeepAFingerFromSteering) {
  LaunchCleared(0);
  // Checks the template itself, so no run is needed and a failure names the path of the offending
  // graphic.
  const Ref<Object> hud = LoadTemplate("Prefabs/UIWindow/InGame/InGameWindow");
  for (const Ref<Graphic>& graphic : hud->GetAllInChildren<Graphic>(true)) {
    EXPECT_FALSE(graphic->blocks) << graphic->object()->Path();
  }
}

TEST_F(HudTest, EndlessReadouts) {
  LaunchCleared(11);
  Player().SetHighScore(5000);
  Start("endless");
  // Keeps the run from changing the values that are set by hand below.
  runner().PauseGame();
  // The x is dropped as soon as the combo has two digits.
  for (const auto& [combo, text] : {std::pair{9, "x9"}, {10, "10"}}) {
    run().SetCurrentComboNumEndless(combo);
    EXPECT_EQ(TextOf("ComboNum"), text);
  }
  Tap("BtnInfoEndless");
  EXPECT_TRUE(Shows("ComboInfo/Text"));
  run().SetMultiScore(1.5f);
  EXPECT_EQ(TextOf("_scoreMullti"), "x 1.50");
  // Equalling the high score is not beating it: the flourish stays off at 5000 and comes on at
  // 5001.
  run().SetCurrentEndlessScore(5000);
  EXPECT_EQ(TextOf("_strScore"), "5,000");
  const Ref<Object> flourish = SceneRoot().FindDeep("NewHighScore");
  EXPECT_FALSE(flourish->activeSelf());
  run().SetCurrentEndlessScore(5001);
  EXPECT_TRUE(flourish->activeSelf());

  run().SetCurrentComboNumEndless(0);
  run().ResetMultiScore();
  EXPECT_FALSE(Shows("ComboNum") || Shows("_scoreMullti"));
}

TEST_F(HudTest, ARunThatEndsInABossFightLeavesTheNextItsControls) {
  LaunchCleared(11);
  Start("level 9");
  Do("autoplay 4");
  // Level 9 is abandoned in the middle of its run, and the next level must still begin at distance
  // 0.
  Start("level 10");
  EXPECT_EQ(run().LevelDistance(), 0);
  EventCenter::BroadCast(EventTypes::StartHitBoss);
  EXPECT_FALSE(Shows("PauseBtn"));
  // Between the two events the panel is up but hits do not count yet. After the second event even
  // a short drag is one hit, which takes the boss from 100 to 99.
  Do("tapat 270 400");
  EXPECT_EQ(run().BossHp(), 100) << "the camera has not arrived";
  EventCenter::BroadCast(EventTypes::HitBossCameraMoveOver);
  Do("drag 270 400 270 420 0.1");
  EXPECT_EQ(run().BossHp(), 99);

  // Dying in the middle of the fight skips its regular end, so the restarted level must bring back
  // the controls that the fight had hidden.
  Die();
  EXPECT_FALSE(HasPanel("HitBoss"));
  Tap("topHud/Button");
  Tap("ThisLevelBtn");
  for (const char* control : {"PauseBtn", "btActiveCoin", "InputClick/Left"}) {
    EXPECT_TRUE(Shows(control)) << control;
  }
}

TEST(HitBoss, TheGreatBlowTakesTheBossToItsNextThreshold) {
  const struct {
    int level;
    // Level 10 stops at 50 and 0, level 60 at 70, 40 and 0. A boss standing exactly on 50 stays
    // there, while 45 falls to 0.
    float before, after;
  } kCases[] = {{10, 100, 50}, {10, 50, 50}, {10, 45, 0}, {60, 100, 70}, {60, 69, 40}, {60, 39, 0}};
  for (const auto& [level, before, after] : kCases) {
    EXPECT_EQ(HitBossUIPanel::HpAfterSuperHit(before, level), after) << level << ", " << before;
  }
}

TEST_F(HudTest, TheHuntsBarKeepsItsPlaceOverARevive) {
  LaunchCleared(20);
  Start("hunt");
  EXPECT_FALSE(Shows("btActiveCoin"));
  Do("autoplay 25");
  const int road = run().THRoadIndex();
  ASSERT_TRUE(run()._ArrayCheckPointData[0].collected);
  EXPECT_FALSE(run()._ArrayCheckPointData[6].collected);
  const Ref<Object> bar = SceneRoot().FindDeep("WeeklyGame")->At("TopHud/Bar");
  // The size of a reached dot is noted before the death, so that the revive can be checked for
  // resetting it.
  const Vec2 reachedDot = UiRect::Of(*bar->At("Box_1/Box_Image")).size();
  Die();
  Tap("btStar");
  // The marker travels 869 units from -445 in proportion to the roads passed. Halfway it would
  // stand at -445 + 434.5 = -10.5.
  EXPECT_NEAR(bar->At("Point")->localPosition().x,
              -445 + 869.f * road / SegmentManager::_this->_maxRoadEvent, 0.01);
  EXPECT_TRUE(run()._ArrayCheckPointData[0].collected);
  EXPECT_EQ(UiRect::Of(*bar->At("Box_1/Box_Image")).size(), reachedDot);
}

TEST_F(HudTest, LeavingThroughThePauseReportsTheRunAndKeepsNoHighScore) {
  LaunchCleared(20);
  for (const auto& [mode, window] :
       {std::pair{"level 5", "LevelBaseMenu"}, {"hunt", "Main"}, {"endless", "Main"}}) {
    Start(mode);
    Do("autoplay 4");
    Tap("PauseBtn");
    Tap("BackBtn");
    EXPECT_EQ(Window(), window);
    // Leaving through the pause must also release the stopped time, or the next mode in the loop
    // would start frozen.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(run().IsPlayGame());
  }
  EXPECT_EQ(Logged("gt_end_play", "ectype_type"), (Texts{"关卡模式", "寻宝周赛", "无尽模式"}));
  // The count and the text in parentheses make three copies, one for each mode left.
  EXPECT_EQ(Logged("gt_end_play", "result"), Texts(3, "pause_return"));
  EXPECT_EQ(Events("gt_combo").size(), 1u);
  EXPECT_EQ(Player().highScore(), 0);
}

}  // namespace
}  // namespace lumora
