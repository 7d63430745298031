/*
 * Runs an Animator on a small door built from text and checks positions, fields, notices and
 * events after set stretches of time. The controller moves between states by switches, triggers
 * and direct calls, and its clips write offsets and field values to the door and its children. The
 * last test moves a figure with a cloth joint and looks at which way the joint hangs.
 */
#include "engine/animation/animator.h"

#include "engine/animation/cloth.h"
#include "support/scene_test.h"

namespace lumora {
namespace {

class DoorKeeper : public Behaviour {
 public:
  // Describing the field gives it the name by which the clip track DoorKeeper.lights.a, minus its
  // plural, can reach it.
  void Describe(Fields& f) override { f("light", light); }
  void OnAnimationEvent(std::string_view name, float) override { heard += name; }

  Color light;
  std::string heard;
};
LUMORA_COMPONENT(DoorKeeper);

class AnimatorTest : public SceneTest {
 protected:
  // Leaf rests at x = 1 and tracks add to that: Open takes it from 1 to 5, Swing holds it at 9.
  // Rattle leads to Shut by its next entry, while Swing loops until something else is played.
  const Ref<Object> door = Build(R"(
name: Door
DoorKeeper: {}
children: [{name: Frame, children: [{name: Leaf, position: [1, 2, 0]}]}, {name: Bell}]
Animator:
  controller:
    triggers: [knock]
    any: {knock: Rattle}
    states:
      Shut: {when: {open: Open}}
      Rattle: {next: Shut, clip: {length: 0.2, tracks: {Bell:active: false}, events: {0.2: r}}}
      Swing: {fade: 1, clip: {length: 0.5, loop: true, tracks: {Leaf:offset.x: 8}, events: {0: s}}}
      Open:
        after: {not open: Shut}
        clip: {ease: Linear, tracks: {Leaf:offset.x: [0, 4], DoorKeeper.light.a: [1, 0]}}
)");
  const Ref<Animator> animator = door->Get<Animator>();
  const Ref<DoorKeeper> keeper = door->Get<DoorKeeper>();
  const Ref<Object> leaf = door->FindDeep("Leaf");
};

TEST_F(AnimatorTest, DrivesObjectsAndFieldsThenReturnsThemToRest) {
  std::string notices;
  animator->onEnter.Add(door, [&](auto state) { notices += fmt::format("+{}", state.name); });
  animator->onExit.Add(door, [&](auto state) { notices += fmt::format("-{}", state.name); });
  animator->SetBool("open", true);
  // Halfway through the one-second Open clip the offset is 2, so x is 1 + 2 = 3, and the light has
  // gone from 1 to 0.5.
  RunFor(0.5);
  EXPECT_NEAR(leaf->localPosition().x, 3, 1e-3);
  EXPECT_NEAR(keeper->light.a, 0.5, 1e-3);

  leaf->SetLocalPosition({0, 7, 0});
  RunFor(1);
  EXPECT_EQ(leaf->localPosition(), Vec3(5, 7, 0)) << "an axis that no clip drives is left alone";
  // The clip does not loop: its last values hold while the normalized time runs on past 1.
  EXPECT_GT(animator->state().normalizedTime, 1.4f);

  animator->SetBool("open", false);
  RunFrames(1);
  EXPECT_EQ(leaf->localPosition().x, 1);
  EXPECT_EQ(keeper->light.a, 1);
  EXPECT_EQ(notices, "+Open-Open+Shut");
}

TEST_F(AnimatorTest, PlayGoesOnWhereRestartBeginsAgain) {
  animator->Play("Open");
  RunFor(0.5);
  animator->Play("Open");
  EXPECT_NEAR(animator->state().normalizedTime, 0.5, 1e-3);
  animator->Restart("Open");
  EXPECT_EQ(animator->state().normalizedTime, 0);
  animator->Play("Missing");
  ExpectErrors(1);
}

TEST_F(AnimatorTest, WakesInTheDefaultStateUnlessOneWasPlayedWhileHidden) {
  animator->SetBool("open", true);
  RunFor(0.5);
  door->SetActive(false);
  door->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(animator->state().name, "Shut");
  EXPECT_EQ(leaf->localPosition().x, 1);

  door->SetActive(false);
  animator->Play("Swing");
  door->SetActive(true);
  RunFrames(1);
  // Swing has a fade of one second, yet the full 1 + 8 is there after a single frame.
  EXPECT_EQ(leaf->localPosition().x, 9) << "there is nothing to blend from";
}

TEST_F(AnimatorTest, TriggersAreUsedUpEventsComeOnceALapAndStatesBlend) {
  animator->SetBool("knock", true);
  // The trigger starts Rattle, whose clip hides the bell. Were it not used up, Rattle would start
  // again after its 0.2 seconds and the bell would not stay back.
  RunFrames(2);
  EXPECT_FALSE(door->At("Bell")->activeSelf());
  RunFor(1);
  EXPECT_TRUE(door->At("Bell")->activeSelf());

  animator->Play("Swing");
  RunFor(0.3);
  EXPECT_GT(leaf->localPosition().x, 2);
  EXPECT_LT(leaf->localPosition().x, 8);
  RunFor(1);
  EXPECT_EQ(leaf->localPosition().x, 9);
  // Rattle sends one r. Swing runs for 1.3 seconds in laps of 0.5, which begin at 0, 0.5 and 1, so
  // s comes three times.
  EXPECT_EQ(keeper->heard, "rsss");
}

using ClothTest = SceneTest;

TEST_F(ClothTest, TrailsBehindAMovingObjectAndIgnoresATeleport) {
  const Ref<Object> figure = Build("{Cloth: {}, children: [{name: Scarf, ClothJoint: {}}]}");
  const auto hangs = [&] { return -figure->At("Scarf")->up(); };
  // A jump of 500 units must not swing the joint, which still hangs straight down two frames
  // later.
  figure->SetPosition({0, 0, 500});
  RunFrames(2);
  EXPECT_NEAR(hangs().y, -1, 1e-3);
  for (int i = 0; i < 30; ++i) {
    figure->SetPosition(figure->position() + kForward * 0.7f);
    RunFrames(1);
  }
  EXPECT_LT(hangs().z, -0.7);
}

}  // namespace
}  // namespace lumora
