/*
 * Covers how objects wake, start, get copied, wait and end. Teller is the probe: it adds its
 * lifecycle callbacks to the shared string story, counts fixed steps, and offers routines that
 * count after a wait. Order is checked by comparing the story as a whole, so it has to be emptied
 * before use.
 */
#include "support/scene_test.h"

namespace lumora {
namespace {

std::string story;

class Teller : public Behaviour {
 public:
  struct Link {
    void Describe(Fields& f) { f("to", to); }
    Ref<Teller> to;
  };

  void Describe(Fields& f) override { f("count", count)("links", links); }
  void Awake() override { Tell("awake"); }
  void OnEnable() override { Tell("on"); }
  void OnStart() override { Tell("start"); }
  void OnDisable() override { Tell("off"); }
  void OnDestroy() override { Tell("gone"); }
  void FixedUpdate() override { ++steps; }

  Routine CountEvery(Wait wait) {
    while (true) co_await CountAfter(wait);
  }
  Routine CountAfter(Wait wait) {
    co_await wait;
    ++count;
  }

  int count = 0;
  int steps = 0;
  std::vector<Link> links;

 private:
  void Tell(const char* what) { story += object()->name + ":" + what + " "; }
};
LUMORA_COMPONENT(Teller);

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndDestructionWaitsForTheFramesEnd) {
  story.clear();
  const auto a = Build("{name: a, Teller: , children: [{name: b, Teller: }]}");
  RunFrames(1);
  EXPECT_EQ(std::exchange(story, ""), "a:awake b:awake a:on b:on a:start b:start ");
  const auto b = a->At<Teller>("b");
  Destroy(a);
  EXPECT_TRUE(b);
  RunFrames(1);
  EXPECT_FALSE(a || b);
  EXPECT_EQ(story, "a:off b:off a:gone b:gone ");
}

TEST_F(SceneTest, ClonesCopyCurrentStateAndPointAtTheirOwnParts) {
  const auto outside = Build("{name: outside, Teller: }");
  const auto original = Build(R"({name: a, Teller: {links: [{to: b (1)}, {to: outside}]},
                                  children: [{name: b (1), active: false, Teller: }]})");
  original->Get<Teller>()->count = 5;
  const auto clone = Instantiate(original->Get<Teller>());
  EXPECT_EQ(clone->object()->name, "a(Clone)");
  EXPECT_EQ(clone->count, 5);
  // A link to a part of the original leads to the same part of the copy, while a link to an object
  // outside it stays as it was.
  EXPECT_EQ(clone->links[0].to, clone->object()->At<Teller>("b (1)"));
  EXPECT_EQ(clone->links[1].to, outside->Get<Teller>());
}

TEST_F(SceneTest, AForgottenTemplateLeavesItsCopiesAndIsBuiltAgainWhenWanted) {
  constexpr char kPath[] = "Prefabs/Track/LandingMark";
  const Ref<Object> first = RequireTemplate(kPath);
  const Ref<Object> copy = Instantiate(first);
  ForgetTemplate(kPath);
  ForgetTemplate("Prefabs/Never/Made");
  RunFrames(1);
  EXPECT_FALSE(first);
  ASSERT_TRUE(copy);
  const Ref<Object> again = RequireTemplate(kPath);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->childCount(), copy->childCount());
  EXPECT_EQ(RequireTemplate(kPath), again);
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyRealWaitsGoOnAndHidingStopsRoutines) {
  const auto game = Build("{Teller: }")->Get<Teller>(), real = Build("{Teller: }")->Get<Teller>();
  game->StartRoutine(game->CountEvery(Seconds(0.5f)));
  real->StartRoutine(real->CountEvery(RealSeconds(0.5f)));
  RunFor(1);
  EXPECT_NEAR(game->steps, 50, 1);
  Time::SetScale(0);
  RunFor(1);
  // In one second of half-second waits both reach 2; the next second passes with time stopped, so
  // only "real" goes on to 4. Hiding it then ends its routine, and showing it again does not bring
  // the routine back.
  EXPECT_EQ(std::pair(game->count, real->count), std::pair(2, 4));
  EXPECT_NEAR(game->steps, 50, 1);
  real->object()->SetActive(false);
  real->object()->SetActive(true);
  RunFor(1);
  EXPECT_EQ(real->count, 4);
}

TEST_F(SceneTest, DelayedCallsEndWithTheirOwnerAndAFaultCostsOnlyOne) {
  const auto owner = Object::Create("owner");
  int calls = 0;
  CallAfter(owner, 0.2f, [&] { calls += 100; });
  // By the time this runs, owner is destroyed, and using it raises the one expected error. The
  // call added last must still be made, and it is the only one that counts.
  CallAfter(nullptr, 0.2f, [&] { owner->SetActive(true); });
  CallAfter(nullptr, 0.2f, [&] { calls += 10; }).Stop();
  CallAfter(nullptr, 0.2f, [&] { ++calls; });
  Destroy(owner);
  ExpectErrors(1);
  RunFor(0.3);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceEvenUnderAFlatParent) {
  // The child is 4 above its parent, which is the parent's own x direction after the turn of 90
  // degrees; at scale 2 that is 2 along x. Along z the scale is 0 and cannot be divided out, so 0
  // is expected.
  const auto parent = Build("{position: [1, 2, 0], rotation: [0, 0, 90], scale: [2, 2, 0]}");
  const auto child = Build("{position: [1, 6, 0]}");
  child->SetParent(parent);
  EXPECT_LT(glm::distance(child->position(), Vec3(1, 6, 0)), 1e-5f);
  EXPECT_LT(glm::distance(child->localPosition(), Vec3(2, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace lumora
