// The six worlds in the real game: gates, decor, the sky and the day.
#include "core/game_manager_conrol.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/render/environment.h"
#include "engine/render/render.h"
#include "engine/scene/template.h"
#include "runner/main_character.h"
#include "support/play_test.h"
#include "track/decor/auto_obstacle.h"
#include "track/segments/segment_manager.h"
#include "track/sky/cloud_config.h"
#include "track/sky/follow_character.h"
#include "track/sky/sun_follow.h"
#include "track/theme/theme_change_manager.h"

namespace lumora {
namespace {

class WorldsTest : public PlayTest {
 protected:
  // Marks a realm as finished in the save, which is what makes its world available to endless
  // runs.
  static void Light(WorldMap world) {
    SaveGame::_this->GetCultivateItem(world).unlockedAll =
        SaveGame::CultivateBuildProgressInfo::kLit;
  }
  static std::vector<Ref<AutoObstacle>> Decor() {
    return SegmentManager::_this->object()->GetAllInChildren<AutoObstacle>();
  }
};

TEST_F(WorldsTest, AnEndlessRunPassesAGateOnceARealmIsLit) {
  LaunchPastTutorial();
  Do("start endless");
  ThemeChangeManager& changes = ThemeChangeManager::Instance();
  changes.InOneThemeScore = changes.EndlessChangeThemeScore;
  // The score is high enough for a change, but with no realm lit there is nowhere to go.
  EXPECT_FALSE(changes.isEnableChangeTheme());

  Light(WorldMap::Ice);
  // Plays a second at a time and stops at the first change, giving up after 60.
  for (int i = 0; i < 60 && Player().CurrentTheme() == WorldMap::Ice; ++i) Do("autoplay 1");
  EXPECT_EQ(Player().CurrentTheme(), WorldMap::Jungle);
  Do("autoplay 0.5");
  ASSERT_FALSE(Decor().empty());
  for (const auto& decor : Decor()) {
    // Instances carry a suffix, so "Tree(Clone)" is looked up as "Tree". A piece left over from
    // the old world would have no template in the new one.
    const std::string name = decor->object()->name;
    EXPECT_TRUE(TemplateExists("Worlds/Jungle/" + name.substr(0, name.find('(')))) << name;
  }

  // The target is never the running world, and holds until its gate is passed.
  for (const WorldMap world : ConfigConst::ThemeOrder) Light(world);
  for (int i = 0; i < 30; ++i) {
    // Reaching the time limit again makes a change due in each round.
    changes.InOneThemeTime = changes.EndlessChangeThemeTime;
    ASSERT_TRUE(changes.isEnableChangeTheme());
    // Allows a new target to be drawn. The first GetNextMap settles it, and the second call must
    // return the same world.
    changes.canChangeNextMap = true;
    const WorldMap target = changes.GetNextMap();
    EXPECT_NE(target, WorldMap::Jungle);
    EXPECT_EQ(changes.GetNextMap(), target);
  }
}

TEST_F(WorldsTest, AWorldChangeAtTheStartGivesDecorOnce) {
  LaunchPastTutorial();
  // Returns a count as a double for the comparison below, after a wait that lets the decor settle.
  const auto countAfter = [&](std::vector<const char*> commands) {
    for (const char* command : commands) Do(command);
    Wait(0.5);
    return double(Decor().size());
  };
  const double once = countAfter({"start level 1"});
  ASSERT_GT(once, 30);
  // Decor is laid partly by chance, hence the 35 percent margin. From 100 pieces, 65 to 135 pass,
  // while a second full set would come to about 200.
  EXPECT_NEAR(countAfter({"world Mars", "world Ice"}), once, once * 0.35);
}

TEST_F(WorldsTest, SkyLayersFollowAgainInTheRunAfterADeath) {
  LaunchPastTutorial();
  Do("start level 1");
  Do("world Mars");
  const CloudConfig& sky = *CloudConfig::Instance;
  EXPECT_TRUE(sky._cloud_1->running());
  EXPECT_FALSE(sky._star_1->running());
  // Death stops the layers from following, and the next run has to undo that.
  MainCharacter::_this->OnDie(MainCharacter::enumTypeDie::WannaBack);
  ASSERT_FALSE(sky._cloud_1->IsFollow);

  Do("start level 1");
  EXPECT_FALSE(sky._cloud_1->running());
  // Takes the runner well away from the start, so a layer that did not follow would be more than 2
  // units off.
  Do("autoplay 4");
  Do("world Mars");
  Wait(0.1);
  EXPECT_NEAR(sky._cloud_1->object()->position().z, MainCharacter::_this->object()->position().z,
              2);
}

TEST_F(WorldsTest, TheDayGoesRound) {
  LaunchPastTutorial();
  Do("start level 1");
  // The runner is switched off so that the hours can pass without a run going on.
  MainCharacter::_this->object()->SetActive(false);
  SunFollow& day = *SunFollow::_this;
  const Ref<Object> sun = day.object()->At("Sun"), moon = day.object()->At("Moon");
  // Waits one full cycle at most. The margin of 0.05 hours is needed because the clock moves in
  // steps and may not hit the hour exactly.
  const auto until = [&](float hour) {
    return driver->WaitUntil([&] { return std::abs(day.CurrentTime - hour) < 0.05f; },
                             day.DayNightCycleTime);
  };
  ASSERT_TRUE(until(12));
  const Color noon = Environment::Current().fogColor;
  EXPECT_TRUE(day.IsDay() && sun->activeSelf() && !moon->activeSelf());
  // Dusk counts as neither day nor night, and neither body is up.
  ASSERT_TRUE(until(18.3f));
  EXPECT_FALSE(day.IsDay() || day.IsNight() || sun->activeSelf() || moon->activeSelf());
  ASSERT_TRUE(until(1));
  EXPECT_TRUE(day.IsNight() && !sun->activeSelf() && moon->activeSelf());
  EXPECT_LT(Environment::Current().fogColor.g, noon.g - 0.2f);
  // The second noon comes a whole round later and must bring back the same fog, so no drift builds
  // up.
  ASSERT_TRUE(until(12));
  EXPECT_NEAR(Environment::Current().fogColor.g, noon.g, 0.01f);
}

TEST_F(WorldsTest, EveryWorldStaysWithinTheFrameBudget) {
  // Triangles and draw calls are counted, not pixels, so a small upright frame will do.
  options.width = 90;
  options.height = 160;
  LaunchPastTutorial();
  render::SetQualityLevel(2);
  Do("start level 5");
  for (const WorldMap world : ConfigConst::ThemeOrder) {
    Do(fmt::format("world {} 3", EnumName(world)));
    // Runs on for a while in each world first, so that the frame measured shows that world's
    // track.
    Do("autoplay 3");
    driver->Draw();
    EXPECT_LT(render::LastStats().triangles, 21000) << EnumName(world);
    EXPECT_LT(render::LastStats().drawCalls, 150) << EnumName(world);
  }
}

}  // namespace
}  // namespace lumora
