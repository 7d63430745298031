/*
 * Checks tweens against the clock: which of two wins, where a delayed one starts, what pausing and
 * killing do, and the shape of the easing curves. The scene tests start a tween, run time past its
 * length and compare the property; the last one also awaits a tween from a routine.
 */
#include "engine/tween/tween.h"

#include "support/scene_test.h"

namespace lumora {
namespace {

using TweenTest = SceneTest;

TEST(Ease, CurvesPassThroughKnownPointsWithoutJumps) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuart, 0.5f, 0.0625f},  {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutSine, 1 / 3.f, 0.5f},  {Ease::OutBack, 0.58f, 1.1f},
      {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::InExpo, 0.9f, 0.5f}};
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << EnumName(ease);
  }
  for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
    // Walks each curve in steps of 0.001 from just before 0 to just past 1, so a jump at either
    // end shows up as well.
    for (float t = -0.01f; t < 1.01f; t += 0.001f) {
      ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.05) << ease << " " << t;
    }
  }
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhilePausedAndTheyLandExactly) {
  const Ref<Object> hidden = Build("{name: A, active: false, scale: 0.3}");
  int completed = 0;
  tween::MoveLocalX(hidden, 5, 0.5f);
  tween::Scale(hidden, Vec3{1.1f}, 0.5f).RealTime().OnComplete([&] { ++completed; });
  Time::SetScale(0);
  RunFor(0.5);
  EXPECT_EQ(hidden->localScale(), Vec3{1.1f});
  EXPECT_EQ(hidden->localPosition().x, 0);
  Time::SetScale(1);
  RunFor(0.5);
  EXPECT_EQ(hidden->localPosition().x, 5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndADelayedOneStartsFromWhatItFinds) {
  const Ref<Object> object = Build("{name: A}");
  tween::MoveLocalX(object, -10, 1);
  tween::MoveLocalX(object, 10, 1);
  // It starts at 1.01 seconds from 10, so at 2 seconds it has run 0.99 of its 2: 10 + 10 * 0.495 =
  // 14.95.
  tween::MoveLocalX(object, 20, 2, Ease::Linear).Delay(1.01f);
  RunFor(1);
  EXPECT_EQ(object->localPosition().x, 10);
  RunFor(1);
  EXPECT_NEAR(object->localPosition().x, 15, 0.1);
}

Routine GrowThenNote(Ref<Object> object, bool* done) {
  co_await tween::Scale(object, Vec3{2}, 1);
  *done = true;
}

TEST_F(TweenTest, KilledOrOrphanedTweensNeverCompleteButReleaseTheirWaiter) {
  const Ref<Object> killed = Build("{name: A}"), destroyed = Build("{name: B}");
  bool completed = false, released = false;
  for (const Ref<Object> object : {killed, destroyed}) {
    tween::MoveLocalY(object, 1, 0.2f).OnComplete([&] { completed = true; });
  }
  RunRoutine(killed, GrowThenNote(killed, &released));
  RunFrames(2);
  EXPECT_FALSE(released);
  // Killing skips OnComplete but still resumes the routine that awaits the scale tween, which
  // would otherwise wait for ever.
  tween::Kill(killed);
  Destroy(destroyed);
  RunFor(0.4);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(released);
}

}  // namespace
}  // namespace lumora
