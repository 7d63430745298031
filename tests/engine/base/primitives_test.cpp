/*
 * Checks the building blocks that work without a scene: angle maths, the random stream, enum names
 * and signals. The signal test is about lifetimes: Counter stands for a listener's owner, which
 * may end while the signal is still calling.
 */
#include <gtest/gtest.h>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"

namespace lumora {

enum class Season { None = -1, Spring, Summer, Winter = 5 };

namespace {

TEST(Math, EulerAnglesTurnTheLeftHandedWayAndReadBack) {
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
  for (Vec3 angles : {Vec3{10, 200, 30}, Vec3{350, 5, 181}, Vec3{90, 40, 0}}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.01f);
  }
  EXPECT_EQ(MoveTowards(0.1f, 0.3f, 0.25f), 0.3f);
}

TEST(Random, WholeRangesLeaveOutTheirUpperBound) {
  RandomStream stream(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Enum, NamesComeFromTheDeclaration) {
  EXPECT_EQ(EnumName(Season::None), "None");
  // The value 3 lies between Summer at 1 and Winter at 5, so no declared name belongs to it.
  EXPECT_EQ(EnumName(Season(3)), "");
  EXPECT_EQ(ParseEnum<Season>("Winter"), Season::Winter);
  EXPECT_FALSE(ParseEnum<Season>("Autumn"));
}

struct Counter : Tracked {
  void Count(int by) { total += by; }
  int total = 0;
};

TEST(Signal, ListenersHaveAnIdentityAndEndWithTheirOwner) {
  Signal<int> signal;
  Counter kept;
  auto doomed = std::make_unique<Counter>();
  const Ref<Counter> handle = doomed.get();
  signal.Add(&kept, &Counter::Count);
  signal.Add(&kept, &Counter::Count);
  // Two adds and one removal leave a single call, hence the total of 2.
  signal.Remove(&kept, &Counter::Count);
  // Ends doomed in the middle of the call, so it has to be added before the listener owned by
  // handle, which must then be skipped.
  signal.Add(nullptr, [&](int) { doomed.reset(); });
  signal.Add(handle, [](int) { FAIL() << "called after its owner's end"; });
  signal(2);
  EXPECT_EQ(kept.total, 2);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Count(1), Fault);
}

}  // namespace
}  // namespace lumora
