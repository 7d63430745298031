// The level map: what can be played, and what can be seen.
#include "core/net_time.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_space.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

// Opens the map window and finds its level buttons. Open must come before Level, as it fills the
// map that Level searches.
class LevelMapTest : public ScreensTest {
 protected:
  void Open() {
    UIManager::Instance().OpenWindow(UIWindowType::LevelBaseMenu);
    Wait(0.4);
    map = UIManager::Instance()
              .GetUIWindowByType<UIWindow>(UIWindowType::LevelBaseMenu)
              ->rootGameObject;
  }
  // Levels count from one and children from zero, so level 13 is child 12.
  Ref<Object> Level(int number) {
    return map->At("Scroll View/Viewport/Content/LevelButtonList")->child(number - 1);
  }

  Ref<Object> map;
};

TEST_F(LevelMapTest, ShowsHowFarThePlayerHasCome) {
  // One launch serves all the rows: each rewrites the cleared count in the save and opens the map
  // again. With 9 cleared the next level is the boss at 10, which has its own look and no pin.
  const struct {
    int cleared;
    int pinned;  // 0 for no pin.
    const char *nextLook, *begin, *boss;
    float beginBar, bossBar;
  } kCases[] = {{0, 1, "level_unchoose", "5", "10", 0, 0},
                {9, 0, "icon_doingboss", "5", "10", 1, 0.8f},
                {12, 13, "level_unchoose", "15", "20", 0.7f, 0},
                {60, 0, "icon_boss2", "55", "60", 1, 1}};
  LaunchCleared(0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cleared);
    Player()._current_max_level_mode_lvl = c.cleared - 1;
    Open();
    const Ref<Object> pin = map->FindDeep("Pin");
    // The pin hangs on a level's button, so its parent's place in the list, plus one, is the level
    // number. A hidden pin counts as 0.
    EXPECT_EQ(pin->activeSelf() ? pin->parent()->siblingIndex() + 1 : 0, c.pinned);
    // With all 60 cleared there is no level 61, and the last button is checked instead.
    EXPECT_EQ(Level(std::min(c.cleared + 1, 60))->At<Image>("")->sprite->name, c.nextLook);
    EXPECT_EQ(TextOf("BeginLevel"), c.begin);
    EXPECT_EQ(TextOf("MiddleLevel"), c.boss);
    const Ref<Object> bars = map->At("MainMenu/LevelProgress");
    EXPECT_FLOAT_EQ(bars->At<Slider>("BeginProgress")->normalizedValue(), c.beginBar);
    EXPECT_FLOAT_EQ(bars->At<Slider>("MiddleProgress")->normalizedValue(), c.bossBar);
  }
}

// With 5 levels cleared, level 6 is open and level 7 is not. A start costs 3 stamina, so 2 brings
// up a dialog and 3 lets the run begin and leaves 0.
TEST_F(LevelMapTest, OnlyOpenLevelsStartAndOnlyWithStamina) {
  LaunchCleared(5);
  Player()._current_level_mode_lvl = 4;
  Open();
  Tap("Level_7");
  EXPECT_EQ(Window(), "LevelBaseMenu");
  Player()._countDownStartTime = NetTime::NowCurrentTimeZone();
  Player().SetLabourNum(2);
  Tap("Level_6");
  EXPECT_EQ(Window(), "LevelBaseMenu");
  EXPECT_TRUE(HasPanel("Dialog"));
  // The dialog has to go before the level can be tapped again.
  Tap("TopBG/ButtonExit");
  Player().SetLabourNum(3);
  Tap("Level_6");
  EXPECT_EQ(Window(), "InGame");
  EXPECT_EQ(Player().LabourNum(), 0);
}

TEST_F(LevelMapTest, TheRoadEndsAtCloudsThatPartForRebuiltRealms) {
  LaunchCleared(60);
  SaveGame::_this->GetCultivateItem(WorldMap::Jungle).unlockedAll = 2;
  Player()._current_level_mode_lvl = 59;
  Open();
  const Ref<Object> clouds = map->FindDeep("CloudGroup");
  EXPECT_FALSE(clouds->child(1)->At<Animator>("")->enabled());
  // Each swipe drags 480 pixels up the screen. The clouds' animator must still be off before them
  // and on after them.
  for (int swipe = 0; swipe < 3; ++swipe) Do("drag 270 780 270 300 0.3");
  Wait(1);
  // The scroll must have come to rest at this position, within 0.0001, after the second's wait.
  EXPECT_NEAR(map->At<ScrollView>("Scroll View")->verticalPosition(), 0.3, 1e-4);
  EXPECT_TRUE(clouds->child(1)->At<Animator>("")->enabled());
  EXPECT_FALSE(clouds->child(2)->At<Animator>("")->enabled());
}

class LevelMapShapeTest : public LevelMapTest, public testing::WithParamInterface<int> {};

TEST_P(LevelMapShapeTest, OpensWithTheLastPlayedLevelAndTheNextInView) {
  // The height has to be set before the launch, which creates the screen.
  options.height = GetParam();
  LaunchCleared(60);
  constexpr float kHeader = 420, kMargin = 120;
  // Positions are measured from the middle of the screen, with y going up. If ScreenSize().y is
  // 960, top is 480: the last played level must lie below 60 and the next one above -360.
  const float top = ui::ScreenSize().y / 2;
  for (int level = 1; level <= 60; ++level) {
    Player()._current_level_mode_lvl = level - 1;
    Open();
    EXPECT_LT(Level(level)->position().y, top - kHeader) << level;
    // Level 60 has no next level, so it is held to both bounds itself.
    EXPECT_GT(Level(std::min(level + 1, 60))->position().y, kMargin - top) << level;
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, LevelMapShapeTest, testing::Values(720, 960, 1260));

}  // namespace
}  // namespace lumora
