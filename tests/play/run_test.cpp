// Whole runs: the three modes, the deaths and revives, the boosts and the steering.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/net_time.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "runner/bird_follow.h"
#include "runner/camera_control.h"
#include "runner/test_input_click.h"
#include "screens/hud/ui_window_in_game.h"
#include "support/allocation_counter.h"
#include "support/play_test.h"
#include "track/segments/segment_manager.h"
#include "track/weather/bad_weather_manager.h"

namespace lumora {
namespace {

using Death = MainCharacter::enumTypeDie;
using Variant = UIWindowInGame::INGAME_WINDOW_TYPE;

class RunTest : public PlayTest {
 protected:
  static MainCharacter& runner() { return *MainCharacter::_this; }
  static DataCenter& run() { return DataCenter::Instance(); }
  static Vec3 at() { return runner().object()->position(); }

  // Throws on a timeout instead of recording a failure, because the steps after it would act on a
  // run in the wrong state.
  void Await(const std::function<bool()>& condition, double seconds) {
    if (!driver->WaitUntil(condition, seconds)) throw Fault("it did not come to pass");
  }
  // Up to the end of the run-up, when steering begins.
  void Start(const std::string& mode) {
    Do("start " + mode);
    Await([] { return runner()._varStartEffect.StartState == 10; }, 8);
  }
  // A wall right across the runner's way.
  Ref<Object> Block() {
    const Ref<Object> wall = Object::Create("Wall");
    wall->tag = "Obstacle";
    // The wall stands 3 units ahead and is 40 wide and 40 high, so the runner can neither steer
    // round it nor jump over it.
    wall->SetPosition(at() + kForward * 3.f);
    wall->Add<BoxCollider>()->SetSize({40, 40, 1});
    return wall;
  }
  Death Crash() {
    const Ref<Object> wall = Block();
    Await([] { return runner().IsDie(); }, 1);
    // The wall has to go before the caller revives the runner, or it would still stand in the way
    // of the new attempt.
    Destroy(wall);
    return runner().LastTypeDie;
  }
  // What the revive windows do, without their countdown.
  void Revive(Variant variant) {
    // The order follows the way back into play: first the game state, then the HUD for the mode,
    // then the runner. The single step lets a frame pass before the test goes on.
    GameManagerConrol::Instance->Revive();
    UIManager::Instance().OpenWindow(UIWindowType::InGame, {variant});
    runner().ResumeGame();
    driver->Step();
  }
  // Lets the autopilot play a frame or a press at a time.
  void PlayUntil(const std::function<bool()>& condition, double seconds = 60) {
    // The condition is tested before the checks for death and timeout, so a run that fulfils it
    // and ends in the same part of play counts as a success. The limit is in real seconds, not in
    // the scaled time of the game, which slow motion would stretch.
    for (const double end = Time::realNow() + seconds; !condition(); Do("autoplay 0.4")) {
      if (runner().IsDie() || Time::realNow() > end) throw Fault("the run did not get there");
    }
  }
};

TEST_F(RunTest, TheAutopilotFinishesALevelWhoseStaminaComesBack) {
  LaunchPastTutorial([] { Player()._current_max_level_mode_lvl = 5; });
  // Both boosts are only switched on here, without giving the player any to spend, which is why
  // the head start must not begin.
  run().IsHeadStartOn = run().IsDoubleScoreOn = true;
  const int stamina = Player().LabourNum();
  Do("start level 6");
  EXPECT_EQ(Player().LabourNum(), stamina - 3);
  EXPECT_EQ(runner().stateHeadStart, 0) << "a head start that was never paid for";

  Do("autoplay 300");
  EXPECT_EQ(runner().LastTypeDie, Death::FinishLevel);
  EXPECT_EQ(run().CurrentStarData.GetTotalNum(), 3);
  // The 3 points of stamina taken at the start are back after the finish, so a level that is won
  // costs nothing.
  EXPECT_EQ(Player().LabourNum(), stamina);
  EXPECT_EQ(run().CurrentEndlessScore(), 0);
}

// The start was free, so the finish has nothing to give back, though the free period is over by then.
TEST_F(RunTest, ALevelStartedInAFreePeriodThatEndsOnTheWayGivesNoStaminaBack) {
  LaunchPastTutorial([] {
    Player()._current_max_level_mode_lvl = 5;
    Player().SetLabourNum(10);
  });
  // The free period covers the start but runs out 20 seconds later, well within the 300 seconds
  // allowed for the level.
  Player()._fullLabourEndTime = NetTime::Now().AddSeconds(20);
  Do("start level 2");
  EXPECT_EQ(Player().LabourNum(), 10);

  Do("autoplay 300");
  ASSERT_EQ(runner().LastTypeDie, Death::FinishLevel);
  // Guards the premise: if the free period were still running at the finish, the unchanged stamina
  // would prove nothing about a period that has ended.
  ASSERT_LT(Player()._fullLabourEndTime, NetTime::Now());
  EXPECT_EQ(Player().LabourNum(), 10);
}

TEST_F(RunTest, ALevelThatCannotStartChangesNothing) {
  LaunchPastTutorial([] { Player()._current_max_level_mode_lvl = 5; });
  const int stamina = Player().LabourNum();
  ExpectError("Cant spawn level");
  // The argument counts from zero while the level's name counts from one, so asking for 60 looks
  // for LevelBase_61.
  ExpectError("LevelBase_61");
  EXPECT_FALSE(GameManagerConrol::Instance->StartGameLevelMode(60));
  EXPECT_EQ(Player().LabourNum(), stamina);

  // Starting a level costs 3, so 2 is the largest amount that must still be refused.
  Player().SetLabourNum(2);
  Do("start level 3");
  EXPECT_TRUE(HasPanel("Dialog"));
  EXPECT_EQ(Window(), "Main");
  EXPECT_EQ(Player()._current_level_mode_lvl, 0);
  EXPECT_FALSE(run().IsPlayGame());
  EXPECT_TRUE(Events("gt_start_play").empty());
}

TEST_F(RunTest, EndlessGoesOnForFiveMinutesWithoutPilingUpObjects) {
  LaunchPastTutorial();
  Do("start endless");
  std::vector<double> objects;
  for (int halfMinute = 0; halfMinute < 10; ++halfMinute) {
    objects.push_back(Do("autoplay 30")["objects"].AsDouble());
    // Asserted rather than expected, because object counts taken after a death would say nothing
    // about a run that goes on.
    ASSERT_FALSE(runner().IsDie()) << "at z " << at().z;
  }
  const std::span<const double> counts = objects;
  // Compares the lowest of the last four counts with the highest of the first four, so that
  // passing peaks do not matter. With an early peak of 1000, a late low of 1250 or more would
  // fail, as it would mean that objects keep piling up.
  EXPECT_LT(std::ranges::min(counts.last(4)), std::ranges::max(counts.first(4)) * 1.25);
  EXPECT_GT(run().CurrentEndlessScore(), 1000);
}

TEST_F(RunTest, EachDeathIsToldApartAndEachModeCanBeRevived) {
  LaunchPastTutorial();
  const std::pair<const char*, Variant> modes[] = {
      {"level 4", Variant::LEVEL}, {"endless", Variant::ENDLESS}, {"hunt", Variant::WEEKLY_GAME}};
  for (const auto& [mode, variant] : modes) {
    SCOPED_TRACE(mode);
    Start(mode);
    const double lifetime = Player().totalDistanceRun;
    EXPECT_EQ(Crash(), Death::HitObstacleWhenRun);
    EXPECT_EQ(Window(), variant == Variant::LEVEL ? "LevelRelive" : "EndlessRelive");

    Revive(variant);
    // Jumping from the ground makes the next crash a short-jump death. Further down the runner
    // first leaves the road sideways and jumps in the air, which makes it a long-jump death.
    runner().Jump();
    EXPECT_EQ(Crash(), Death::HitObstacleWhenShortJump);

    Revive(variant);
    Do("hold left");
    Await([] { return runner().IsFly(); }, 3);
    runner().Jump();
    EXPECT_EQ(Crash(), Death::HitObstacleWhenLongJump);
    Do("release");

    Revive(variant);
    Wait(0.1);
    Do("hold right");
    Await([] { return runner().IsDie(); }, 4);
    EXPECT_EQ(runner().LastTypeDie, Death::MissThePlatform);
    Do("release");
    const bool counts = variant != Variant::WEEKLY_GAME;
    // Checked after four deaths and three revives: the lifetime distance has grown by the length
    // of the run just once, not once for each death. A hunt adds nothing to it.
    EXPECT_EQ(Player().totalDistanceRun - lifetime, counts ? runner()._currentDistance : 0);

    // Further than the roads that a revive lays, so new ones must be coming.
    Revive(variant);
    EXPECT_NEAR(at().y, 1, 0.01f);
    const float rebuilt = SegmentManager::_this->_lastRoadSpawn->GetEndPosition().z;
    // A hunt has a last road and may end before it passes the rebuilt ones, so the end of play is
    // accepted too.
    PlayUntil([&] { return at().z > rebuilt || !run().IsPlayGame(); }, 200);
    // Of the four deaths in this run only the fall is counted here; the three crashes are not.
    EXPECT_EQ(run().MissPlatformDeadTime, 1);
  }
}

TEST_F(RunTest, AHuntSpendsItsHeadStartAndEndsOnItsLastRoad) {
  LaunchPastTutorial([] { Player()._numHeadStart = 2; });
  run().IsHeadStartOn = true;
  Start("hunt");
  EXPECT_EQ(Player()._numHeadStart, 1);
  const float cruise = runner()._currentSpeedMove;
  // The head start has to lift the speed above four times the cruising speed measured after the
  // run-up, and then end by itself.
  PlayUntil([&] { return runner()._currentSpeedMove > 4 * cruise; });
  PlayUntil([] { return runner().stateHeadStart == 0; });
  EXPECT_GT(run().CurrentEndlessScore(), 100);

  Do("autoplay 600");
  EXPECT_TRUE(runner()._pasIn);
  EXPECT_EQ(Window(), "THEnd");
  // The result window opens first, and the death type is checked only after another 2.5 seconds.
  Wait(2.5);
  EXPECT_EQ(runner().LastTypeDie, Death::EndSpecialEvent);
  EXPECT_FALSE(run().IsPlayGame());
}

TEST_F(RunTest, BoostsWorkAndAreHeldByAPauseAndEndedByADeath) {
  LaunchPastTutorial();
  Start("endless");
  runner().StartInvincible();
  runner().StarCoinMagnet();
  runner().StartSlow();
  driver->Step();
  runner().PauseGame();
  // The pause lasts a full minute, so a boost whose time ran on would be over by the checks below.
  // The scale must also stay at 0, although slow motion was changing it when the pause began.
  Wait(60);
  EXPECT_EQ(Time::scale(), 0) << "the slow-motion ramp went on";
  runner().ResumeGame();

  const Ref<Object> wall = Block();
  Wait(1);
  // Being past the wall shows that invincibility carried the runner through it.
  EXPECT_GT(at().z, wall->position().z);
  EXPECT_LT(Time::scale(), 1);
  EXPECT_TRUE(run().IsTimeShiftOn() && run().IsCoinMagnetOn() && run().IsInvincibleOn());
  PlayUntil([] { return !run().IsTimeShiftOn() && !run().IsCoinMagnetOn(); });
  EXPECT_EQ(Time::scale(), 1);

  // The magnet takes the coins that the runner passes by.
  runner().StarCoinMagnet();
  const double coins = run().EndlessCurrentCoin();
  PlayUntil([&] { return run().EndlessCurrentCoin() > coins; });

  runner().StartSlow();
  runner().StartInvincible();
  // The death comes while all three boosts are running, as the magnet was started again above. It
  // has to clear them together and bring the time scale back to 1.
  runner().OnDie(Death::WannaBack);
  Wait(1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(run().IsTimeShiftOn() || run().IsCoinMagnetOn() || run().IsInvincibleOn());
}

TEST_F(RunTest, SlowMotionKeepsThePhysicsStepWhateverSlowedTheGameBefore) {
  LaunchPastTutorial();
  Start("endless");
  const float step = Time::step();
  // The step was read at normal scale. A slow-down that worked out its step from the current scale
  // of 0.2 would end up with a different one.
  Time::SetScale(0.2f);
  runner().StartSlow();
  EXPECT_EQ(Time::step(), step);
}

TEST_F(RunTest, LightningDoesNotOutlastARevive) {
  LaunchPastTutorial();
  Start("level 4");
  BadWeatherManager::LightningEnable();
  Crash();
  Revive(Variant::LEVEL);
  Wait(1);
  EXPECT_FALSE(HasPanel("BadWeatherLightning"));
}

TEST_F(RunTest, ThePhysicsStepAllocatesNothing) {
  LaunchPastTutorial();
  Start("hunt");
  Crash();
  Revive(Variant::WEEKLY_GAME);
  Wait(0.2);
  const float from = at().z;
  // Counting starts only after a crash, a revive and a short wait, so what those allocate is left
  // out.
  const size_t before = AllocationCount();
  for (int step = 0; step < 120; ++step) {
    // Runs the fixed updates and the physics by hand instead of stepping the driver, so that
    // allocations elsewhere in a frame do not count.
    Time::BeginFrame(Time::step());
    PhysicsWorld::BeginSteps();
    while (Time::TakeStep()) {
      Behaviour::TickAll(Behaviour::kFixedUpdate);
      PhysicsWorld::Step();
    }
    PhysicsWorld::EndSteps();
  }
  EXPECT_EQ(AllocationCount(), before);
  // Without real movement the zero above would be worthless, since a runner standing still hardly
  // tests the physics.
  EXPECT_GT(at().z, from + 40) << "it has to cross from tile to tile";
}

TEST_F(RunTest, AFallOutlastsAPause) {
  LaunchPastTutorial();
  Start("endless");
  Do("hold left");
  Await([] { return runner().IsFly(); }, 3);
  runner().PauseGame();
  // Eight seconds are twice the time that another test here allows for a fall to end in death, so
  // a fall that ran on during the pause would show.
  Wait(8);
  EXPECT_FALSE(runner().IsDie());
}

TEST_F(RunTest, SteeringEasesInAndNoSideSticks) {
  LaunchPastTutorial();
  Start("endless");
  runner()._currentSpeedMove = 1;
  Do("hold right");
  Wait(0.1);
  Do("release");
  Wait(0.2);
  // A press of 0.1 seconds must move the runner noticeably, yet the movement must also die away
  // after the release and stay under half a unit.
  EXPECT_GT(at().x, 0.2f);
  EXPECT_LT(at().x, 0.5f);

  const TestInputClick& steering = *TestInputClick::Instance;
  // The two ways in which touches end: all cancelled at once, or each finger lifted by itself.
  const std::function<void()> endings[] = {input::CancelAll, [] {
                                             input::Release(1);
                                             input::Release(2);
                                           }};
  for (const auto& end : endings) {
    input::Press(1, {100, 500});
    Wait(0.07);
    input::Press(2, {400, 500});
    Wait(0.07);
    EXPECT_LT(steering.GetDelta(), 0);
    end();
    Wait(0.1);
    // Zero after both fingers are gone means that neither side is still held, which the next round
    // also relies on.
    EXPECT_EQ(steering.GetDelta(), 0);
  }
}

TEST_F(RunTest, TheCameraIsSteadyThroughALongJumpAndOnePetFollows) {
  LaunchPastTutorial([] {
    Player()._listPet[0]._state = SaveGame::Pets::enumPetState::bough;
    SaveGame::_this->SetPetChoosing(0);
  });
  Start("level 2");
  EXPECT_EQ(runner()._birdModel->object()->GetAllInChildren<PetModel>(true).size(), 1u);
  PlayUntil([] { return runner().IsFly(); });

  const Object& camera = *CameraControl::_this->object();
  const float stride = runner()._currentSpeedMove * Driver::kFrameSeconds;
  // The condition steps one frame before it asks whether the runner still flies, and z keeps the
  // camera's position from before that step. The body therefore compares two neighbouring frames.
  for (float z = camera.position().z; driver->Step(), runner().IsFly(); z = camera.position().z) {
    // One frame's advance may differ from the runner's by a fifth at most: a stride of 0.5 allows
    // 0.4 to 0.6.
    EXPECT_NEAR(camera.position().z - z, stride, stride / 5);
  }
  // Tells a landing from a flight that ended in some other way.
  EXPECT_TRUE(runner().IsGround());
}

}  // namespace
}  // namespace lumora
