// Every course is fair: the autopilot gets through it with a person's fingers.
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/game_manager_conrol.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "drive/autopilot/autopilot.h"
#include "runner/main_character.h"
#include "screens/hud/ui_window_in_game.h"
#include "support/play_test.h"
#include "track/segments/seg_config.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

using Death = MainCharacter::enumTypeDie;

// The parameter range below steps by this same constant, so the blocks of levels stay next to each
// other when it changes.
constexpr int kLevelsPerTest = 5;

MainCharacter& runner() { return *MainCharacter::_this; }

// The position is in the road's own coordinates, so z tells how far along that piece the runner
// stood, wherever the piece lies in the world. As it is streamed into assertions, it is evaluated
// only when one fails.
std::string Whereabouts() {
  const Ref<RoadModel> road = runner().CurrentRoad;
  if (!road) return "on no road";
  const Vec3 at = road->object()->InverseTransformPoint(runner().object()->position());
  return fmt::format("{} at z {:.0f}, x {:.1f} of {}", EnumName(runner().LastTypeDie), at.z, at.x,
                     road->object()->name);
}

// What the revive windows do, without their countdown.
void Revive(Driver& driver, UIWindowInGame::INGAME_WINDOW_TYPE hud) {
  GameManagerConrol::Instance->Revive();
  UIManager::Instance().OpenWindow(UIWindowType::InGame, {hud});
  runner().ResumeGame();
  driver.Wait(0.2);
}

// The parameter is the first of the levels that a test plays.
class LevelTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override { LaunchPastTutorial(); }

  // A parameter of 6 plays levels 6 to 10. An ASSERT that fails inside `play` leaves only that
  // call, so the later levels are still tried, each with its own number in the trace.
  void ForEachLevel(const std::function<void(int)>& play) {
    for (int level = GetParam(); level < GetParam() + kLevelsPerTest; ++level) {
      SCOPED_TRACE(fmt::format("level {}", level));
      play(level);
    }
  }
  void Start(int level) {
    // Set anew before each start, so what earlier levels used up cannot keep a later one from
    // starting.
    Player().SetLabourNum(20);
    Do(fmt::format("start level {}", level));
  }
  void ReviveOn(int road) {
    runner().OnDie(Death::MissThePlatform);
    // Written between the death and the revival, so that the run goes on from the chosen road and
    // not from the one it had reached.
    runner().CurrentRoad->_levelSegment = road;
    Revive(*driver, UIWindowInGame::INGAME_WINDOW_TYPE::LEVEL);
  }
};

TEST_P(LevelTest, IsFinishedWithEveryLuckyCoin) {
  ForEachLevel([&](int level) {
    Start(level);
    const double start = Time::now();
    Autopilot autopilot(*driver);
    // The limit lies above the 90 seconds allowed below, so a level that is somewhat too long is
    // still played to its end and measured.
    autopilot.Play(120);
    const double seconds = Time::now() - start;
    EXPECT_EQ(runner().LastTypeDie, Death::FinishLevel) << Whereabouts();
    // Boss levels are excused from the star count only; they must still be finished in time.
    if (!ConfigConst::CheckIfBossLevel()) {
      EXPECT_EQ(DataCenter::Instance().CurrentStarData.GetTotalNum(), 3);
    }
    EXPECT_GE(seconds, 30);
    EXPECT_LE(seconds, 90);
    fmt::print("level {}: {:.0f} s, {} presses, {} coins\n", level, seconds, autopilot.presses(),
               DataCenter::Instance().EndlessCurrentCoin());
  });
}

TEST_P(LevelTest, CanBeRunOnFromARevivalOnAnyRoad) {
  ForEachLevel([&](int level) {
    Start(level);
    Wait(4);
    Autopilot autopilot(*driver);
    // Without detours for pickups, the presses printed at the end are those that survival takes.
    // One autopilot serves all the roads, so its count runs over the whole level.
    autopilot.collects = false;
    const int roads = int(SegmentManager::_this->GetSegment(0)._listRoadTake.size());
    for (int road = 0; road < roads; ++road) {
      ReviveOn(road);
      while (!runner().IsDie() && runner().CurrentRoad->_levelSegment == road) autopilot.Play(1);
      // The loop above ends on a death as well as on reaching the next road, so the two are told
      // apart here, before the next forced death would hide a real one.
      ASSERT_FALSE(runner().IsDie()) << Whereabouts();
    }
    fmt::print("level {}: {} presses needed\n", level, autopilot.presses());
  });
}

TEST_P(LevelTest, NeedsSteeringFromTheFourthOn) {
  ForEachLevel([&](int level) {
    // Only the block that starts at 1 has levels to skip; it still plays 4 and 5.
    if (level < 4) return;
    Start(level);
    // No autopilot is made here, so the runner goes without steering.
    driver->WaitUntil([] { return runner().IsDie(); }, 120);
    EXPECT_NE(runner().LastTypeDie, Death::FinishLevel);
  });
}

// The end of the range is exclusive: the parameters are 1, 6 and so on up to 56, and with five
// levels each they cover 1 to 60 without gap or overlap.
INSTANTIATE_TEST_SUITE_P(From, LevelTest, testing::Range(1, 61, kLevelsPerTest),
                         testing::PrintToStringParamName());

// The parameter is the seed. It also picks the difficulty and whether there is a head start.
class EndlessTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(EndlessTest, LastsFiveMinutes) {
  // The seed has to be in the options before the launch that reads them.
  options.launch.seed = GetParam();
  LaunchPastTutorial([] {
    // Of the seeds 1 to 10, 3 and 8 give difficulty 1, 4 and 9 give 2, and the others are held at
    // 0 by the max.
    Player()._typeCurrentPlay = SaveGame::TypeDifficult(std::max(0, GetParam() % 5 - 2));
    Player()._numHeadStart = 1;
    for (const WorldMap world : ConfigConst::ThemeOrder) {
      SaveGame::_this->GetCultivateItem(world).unlockedAll =
          SaveGame::CultivateBuildProgressInfo::kLit;
    }
  });
  // True for seeds 3, 6 and 9, so head starts meet each of the three difficulties: 1, 0 and 2.
  DataCenter::Instance().IsHeadStartOn = GetParam() % 3 == 0;
  Do("start endless");
  Do("autoplay 300");
  EXPECT_FALSE(runner().IsDie()) << Whereabouts();
  EXPECT_GE(runner()._currentSpeedMove, 30);
}

INSTANTIATE_TEST_SUITE_P(Seed, EndlessTest, testing::Range(1, 11),
                         testing::PrintToStringParamName());

using CourseTest = PlayTest;

// After each the runner keeps its old speed for some pieces, even into a faster segment.
TEST_F(CourseTest, EndlessCanBeRunOnFromRevivals) {
  LaunchPastTutorial();
  Do("start endless");
  for (int life = 0; life < 8; ++life) {
    Do("autoplay 50");
    // Checked before the forced death, which would otherwise cover up a fall of the autopilot's
    // own.
    ASSERT_FALSE(runner().IsDie()) << Whereabouts();
    runner().OnDie(Death::MissThePlatform);
    Revive(*driver, UIWindowInGame::INGAME_WINDOW_TYPE::ENDLESS);
  }
}

TEST_F(CourseTest, EndlessOffersEveryTrickShotAndKindOfPickup) {
  LaunchPastTutorial();
  std::map<std::string, int> trickShots;
  Tracked listener;
  // The callback counts under the image that is current when the event arrives, so the size of the
  // map is the number of different trick shots, however often each was made.
  EventCenter::Register(EventTypes::TrickShotComplete, &listener,
                        [&] { ++trickShots[DataCenter::Instance().TrickShotImage]; });
  const double stars = Player()._star();
  Do("start endless");
  Do("autoplay 300");
  EXPECT_EQ(trickShots.size(), 4u) << testing::PrintToString(trickShots);
  EXPECT_GT(Player()._star(), stars);
  EXPECT_GT(DataCenter::Instance().ArrayCurrentEndlessItem[0], 0);
}

TEST_F(CourseTest, BoostsDoNotSpoilGlidesOrRingsInTheAir) {
  LaunchPastTutorial();
  Do("start level 49");
  // Both boosts are started again before every two seconds of play, so they keep overlapping
  // whatever the course brings. Finishing counts as dying too and ends the loop; the type of death
  // then tells a finish from a fall.
  while (!runner().IsDie()) {
    runner().StartSlow();
    runner().StartInvincible();
    Do("autoplay 2");
  }
  EXPECT_EQ(runner().LastTypeDie, Death::FinishLevel) << Whereabouts();
}

// A head start counts too many roads, and a fall from a connector or a revive road too few. The
// last revive lays the end road among pieces that share a spawn index.
TEST_F(CourseTest, AHuntIsCompleteOnItsEndRoadAndOnlyThere) {
  LaunchPastTutorial();
  // Zero means that the count has arrived at the end road; a positive number is what is still to
  // come.
  const auto roadsLeft = [] {
    return SegmentManager::_this->_maxRoadEvent - DataCenter::Instance().THRoadIndex();
  };
  const auto fall = [&] {
    runner().OnDie(Death::MissThePlatform);
    Revive(*driver, UIWindowInGame::INGAME_WINDOW_TYPE::WEEKLY_GAME);
  };
  for (const bool headStart : {false, true}) {
    SCOPED_TRACE(headStart);
    DataCenter::Instance().IsHeadStartOn = headStart;
    Do("start hunt");
    // Coarse steps bring the runner to within four roads of the end. Later steps are much shorter,
    // so that the checks happen soon after the count reaches zero.
    do Do("autoplay 1");
    while (roadsLeft() > 4 && !runner().IsDie());
    // The run without a head start falls three times here, close to the end, while the other goes
    // on without a fall. Each thus tests one way for the count to go wrong.
    for (int i = 0; i < (headStart ? 0 : 3); ++i) fall();
    while (roadsLeft() > 0 && !runner().IsDie() && !runner()._pasIn) Do("autoplay 0.2");
    ASSERT_EQ(roadsLeft(), 0) << Whereabouts();
    // The last road laid must begin no more than one unit ahead of the runner, so the count
    // reaches zero when the runner is at that road and not while it is still far off.
    EXPECT_LT(SegmentManager::_this->_lastRoadSpawn->object()->position().z,
              runner().object()->position().z + 1);
    EXPECT_TRUE(SegmentManager::_this->_lastRoadSpawn->object()->name.starts_with("HuntEnd"));
    Do("autoplay 10");
    Wait(2.5);
    EXPECT_EQ(TextOf("THProgressText"), "100%");
  }
}

TEST_F(CourseTest, TheHuntIsFinishedInAboutThreeMinutes) {
  LaunchPastTutorial();
  Do("start hunt");
  const double start = Time::now();
  int furthest = 0;
  while (!runner().IsDie() && !runner()._pasIn) {
    Autopilot(*driver).Play(1);
    // Sampled after every second of play and kept as a maximum, so the check below does not depend
    // on what the index holds once the hunt is over.
    furthest = std::max(furthest, DataCenter::Instance().THRoadIndex());
  }
  EXPECT_TRUE(runner()._pasIn) << Whereabouts();
  EXPECT_EQ(furthest, SegmentManager::_this->_maxRoadEvent);
  // Anything from 155 to 205 seconds passes.
  EXPECT_NEAR(Time::now() - start, 180, 25);
}

}  // namespace
}  // namespace lumora
