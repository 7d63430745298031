// Boss fights and lightning stretches, played in their levels.
#include "drive/autopilot/autopilot.h"
#include "engine/physics/rigidbody.h"
#include "runner/camera_control.h"
#include "support/screens_test.h"
#include "track/boss/boss_controller.h"
#include "track/boss/weapon_pool.h"
#include "track/pickups/trophy.h"
#include "track/roads/road_model.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

using enum BossController::BOSS_STATE;

// Plays levels with the autopilot up to a chosen moment of a fight, then checks or disturbs it.
// The boss belongs to the road the runner is on, so the helpers look it up afresh each time and do
// not keep it.
class BossTest : public ScreensTest {
 protected:
  static Ref<BossController> boss() {
    // Null while there is no current road, which is why BossIs tests the result before it asks for
    // the state.
    return runner().CurrentRoad ? runner().CurrentRoad->BossController : nullptr;
  }
  static bool BossIs(BossController::BOSS_STATE state) {
    return boss() && boss()->state() == state;
  }
  static std::vector<Ref<Object>> ReleasedStones() {
    std::vector<Ref<Object>> stones;
    for (const auto& holder : runner().CurrentRoad->_ArrayBossAttackItem) {
      // The active holder marks a stone as released; the stone itself may still be on its way
      // down.
      if (holder->activeSelf()) stones.push_back(holder->At("Stone"));
    }
    return stones;
  }

  void PlayUntil(const std::function<bool()>& done) {
    Autopilot autopilot(*driver);
    // The condition is asked first, so a caller may wait for the end of the run itself. Any other
    // death throws with its cause. Steps of 0.1 s mean that a shorter state can slip by unseen.
    while (!done()) {
      if (runner().IsDie()) throw Fault(fmt::format("ended by {}", EnumName(runner().LastTypeDie)));
      autopilot.Play(0.1);
    }
  }
  void PlayToTheFinish() {
    Do("autoplay 150");
    // A finished level is recorded as a kind of death too, so this tells a win from a fall or a
    // collision.
    EXPECT_EQ(runner().LastTypeDie, Death::FinishLevel);
    EXPECT_EQ(run().BossHp(), 0);
  }
  void Revive() {
    Tap("btAds");
    ExpectCountedIn();
  }
  std::string World() { return State()["world"].AsString(); }
};

TEST_F(BossTest, ARoundGoesFromTheEntryThroughStonesAndWeaponsToTheSuperHit) {
  LaunchCleared(9);
  Start("level 10");
  PlayUntil([] { return BossIs(In); });
  EXPECT_EQ(World(), "Volcano");
  EXPECT_TRUE(ReleasedStones().empty());

  PlayUntil([] { return BossIs(Move); });
  // All stones of the round are released together by the time the boss starts to move.
  EXPECT_EQ(std::ssize(ReleasedStones()), runner().CurrentRoad->BossAttackNum);
  const Ref<Object> figure = boss()->object();
  int flinches = 0;
  figure->Get<Animator>()->onEnter.Add(
      figure, [&](AnimatorStateInfo state) { flinches += state.name == "hit"; });
  PlayUntil([] { return BossIs(Stun); });
  EXPECT_GE(flinches, 2);
  EXPECT_LE(flinches, 4) << "one for each weapon at most";

  // Taps on either side strike the boss, and do not steer.
  Wait(0.4);
  const float hp = run().BossHp(), x = runner().object()->position().x;
  for (int tap = 0; tap < 3; ++tap) Do("tapat 500 500");
  EXPECT_EQ(run().BossHp(), hp - 3);
  EXPECT_EQ(runner().object()->position().x, x);

  ASSERT_TRUE(driver->WaitUntil([this] { return Shows("BigHitButton"); }, 3));
  Do("tap BigHitButton");
  // The super hit leaves 50 points, and PlayToTheFinish below expects the rest of the level to
  // bring them to 0.
  EXPECT_EQ(run().BossHp(), 50);
  ASSERT_TRUE(driver->WaitUntil([] { return BossIs(End); }, 6));
  Wait(0.2);
  // The fight takes over the camera, the time scale and a panel of its own. All have to be given
  // back shortly after its end, or the run would go on with them.
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(HasPanel("HitBoss"));
  EXPECT_EQ(CameraControl::_this->state(), CameraControl::cameraStateFollow);
  EXPECT_EQ(Time::scale(), 1);

  PlayToTheFinish();
  EXPECT_EQ(World(), "Ice");
}

TEST_F(BossTest, SurvivesDeathsBeforeAndDuringTheStones) {
  LaunchCleared(9);
  Start("level 10");
  PlayUntil([] { return BossIs(In); });
  Die();
  Revive();
  EXPECT_EQ(World(), "Volcano");

  // The second death leaves a weapon in the air, which the pool takes back and lays again.
  const auto flying = [](const Ref<Trophy>& weapon) {
    return weapon && weapon->object()->position().y > 3;
  };
  PlayUntil([&] { return std::ranges::any_of(WeaponPool::_this->WeaponListActive, flying); });
  Die();
  Revive();
  EXPECT_EQ(std::ranges::count_if(WeaponPool::_this->WeaponListActive, flying), 0);
  // The list can hold empty slots, so the projection turns each reference into whether it is
  // filled. Seven weapons must be laid out again after the revive.
  EXPECT_EQ(std::ranges::count(WeaponPool::_this->WeaponListActive, true,
                               [](const Ref<Trophy>& weapon) { return bool(weapon); }),
            7);

  // The third is by a stone.
  PlayUntil([] { return BossIs(Move); });
  const Ref<Object> stone = ReleasedStones().front();
  // Only x is changed, so the runner keeps his place along the road and runs into the stone by
  // himself.
  Vec3 inLine = runner()._rigidbody->position();
  inLine.x = stone->position().x;
  runner()._rigidbody->SetPosition(inLine);
  AwaitWindow("LevelRelive");
  EXPECT_EQ(runner().LastTypeDie, Death::HitObstacleWhenRun);
  Wait(2.2);
  Revive();

  PlayToTheFinish();
  EXPECT_EQ(World(), "Ice");
}

TEST_F(BossTest, RailsHoldARunnerWhoSteersOffAGate) {
  LaunchCleared(9);
  Start("level 10");
  PlayUntil([] {
    return runner().CurrentRoad && runner().CurrentRoad->object()->name.starts_with("Gate");
  });
  // Three seconds of steering would carry the runner far past the edge of the gate if nothing held
  // him.
  Do("hold left");
  Wait(3);
  EXPECT_FALSE(runner().IsDie());
  EXPECT_EQ(World(), "Volcano");
}

TEST_F(BossTest, SlowMotionThatRunsOutDuringTheSuperHitStaysOver) {
  LaunchCleared(9);
  Start("level 10");
  PlayUntil([this] { return Shows("BigHitButton"); });
  Do("boost slow");
  Wait(0.3);
  Do("tap BigHitButton");
  // The slow motion ends while the super hit has its own hold on the time scale. If the hit put
  // back the scale it found at its start, the game would stay slow with no booster running.
  runner().EndSlow();
  ASSERT_TRUE(driver->WaitUntil([] { return BossIs(End); }, 8));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(BossTest, LightningLastsForItsStretchOrUntilTheRunEnds) {
  LaunchCleared(39);
  Start("level 40");
  const auto storming = [this] { return HasPanel("BadWeatherLightning"); };
  PlayUntil(storming);
  Tap("PauseBtn");  // Through the overlay.
  Tap("BackBtn");
  EXPECT_FALSE(storming());

  Start("level 40");
  PlayUntil(storming);
  const Ref<RoadModel> stretch = runner().CurrentRoad;
  // The storm is tied to its road and has to be over as soon as the runner is on another one.
  PlayUntil([&] { return runner().CurrentRoad != stretch; });
  EXPECT_FALSE(storming());
}

// The parameter is the number of the level to play.
class EveryBossTest : public BossTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBossTest, IsBeatenAndEveryStoneIsDownInGoodTime) {
  constexpr float kLeastSecondsToReact = 0.7f;
  LaunchCleared(GetParam() - 1);
  Start(fmt::format("level {}", GetParam()));
  const std::string home = World();
  // The condition doubles as a check made every 0.1 s and ends only with the run, so PlayUntil
  // never throws here and the cause of the end is tested below.
  PlayUntil([&] {
    if (!BossIs(Move)) return runner().IsDie();
    EXPECT_NE(World(), home);
    for (const Ref<Object>& stone : ReleasedStones()) {
      const float ahead = stone->position().z - runner().object()->position().z;
      // Only stones the runner is about to meet matter. At a speed of 10 these are the ones up to
      // 7 units ahead, and they must lie on the ground by then.
      if (ahead < 0 || ahead > kLeastSecondsToReact * runner()._currentSpeedMove) continue;
      EXPECT_TRUE(stone->activeSelf());
      EXPECT_NEAR(stone->localPosition().y, 0, 0.1f) << stone->Path();
    }
    return runner().IsDie();
  });
  EXPECT_EQ(runner().LastTypeDie, Death::FinishLevel) << runner().CurrentRoad->object()->name;
  EXPECT_EQ(run().BossHp(), 0);
  EXPECT_EQ(World(), home);
}

// The end of the range is excluded, so this gives levels 10, 20, 30, 40, 50 and 60.
INSTANTIATE_TEST_SUITE_P(Level, EveryBossTest, testing::Range(10, 61, 10),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lumora
