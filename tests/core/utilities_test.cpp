/*
 * Pins down small helpers by worked results: searches in an object tree, a path curve, easing
 * formulas, a draw without repeats, segment clipping, coloured text and a text cipher. The tests
 * share no state. Those that need objects build them from short scene texts, and the rest call
 * plain functions. Many cases sit at an end or just past it, where helpers like these tend to
 * differ.
 */
#include "core/fb_utils.h"
#include "core/game_libs.h"
#include "core/tavik/curves.h"
#include "core/tavik/random_num_object_in_list.h"
#include "core/tavik/static_function.h"
#include "core/tavik/tavik_util.h"
#include "support/scene_test.h"

namespace lumora {
namespace {

using UtilitiesTest = SceneTest;

TEST_F(UtilitiesTest, SearchesPreferADirectChildThenTheFirstChildsTree) {
  const Ref<Object> root = Build(R"(
    name: R
    children:
      - {name: A, children: [{name: X}, {name: Deep, children: [{name: Y, tag: T}]}]}
      - {name: B, children: [{name: Y, tag: T}]}
      - {name: X})");
  // A also holds an X and comes first, but the root's own child wins.
  EXPECT_EQ(FBUtils::findChildRecursively(root, "X")->Path(), "R/X");
  // No direct child is called Y, so the search goes down into A to its full depth before it looks
  // at B, although B's Y lies nearer to the root.
  EXPECT_EQ(FBUtils::findChildRecursively(root, "Y")->Path(), "R/A/Deep/Y");
  EXPECT_EQ(FBUtils::findChildWithTagRecursively(root, "T")->Path(), "R/A/Deep/Y");
  EXPECT_FALSE(FBUtils::findChildRecursively(root, "Z"));
}

TEST_F(UtilitiesTest, APathCurveEndsInAStraightPiece) {
  const auto path =
      Build("{position: [0, 5, 0], scale: 2, PathCurveHelper: {}}")->Get<PathCurveHelper>();
  // The object's position lifts the path by 5, and its scale of 2 stretches it.
  EXPECT_EQ(path->GetPoint(0.5f), Vec3(5, 5, 0));
  EXPECT_EQ(path->GetVelocity(0.5f), Vec3(6, 0, 0));
  // A parameter past the end stays on the last point, and the direction there is zero, so callers
  // must not normalise it.
  EXPECT_EQ(path->GetPoint(5), Vec3(10, 5, 0));
  EXPECT_EQ(path->GetDirection(1.5f), Vec3(0));
}

TEST(Easing, CurvesHaveTheirShapeAndExactEnds) {
  using namespace StaticFunction;
  // Each row holds the eased share at a quarter and at three quarters of the time; EaseInQuad
  // gives 0.25 squared, which is 0.0625.
  const std::tuple<float (*)(float, float, float), float, float> curves[] = {
      {EaseInQuad, 0.0625f, 0.5625f},   {EaseOutQuad, 0.4375f, 0.9375f},
      {EaseInCubic, 0.0156f, 0.4219f},  {EaseInOutCubic, 0.0625f, 0.9375f},
      {EaseOutQuint, 0.7627f, 0.9990f}, {EaseInSine, 0.0761f, 0.6173f},
      {EaseOutSine, 0.3827f, 0.9239f},  {EaseInOutSine, 0.1464f, 0.8536f},
      {EaseOutExpo, 0.8232f, 0.9945f},  {EaseInOutExpo, 0.0156f, 0.9844f},
      {EaseInCirc, 0.0318f, 0.3386f},   {EaseUtil::EaseOutCubic, 0.5781f, 0.9844f},
  };
  for (const auto& [ease, atQuarter, atThreeQuarters] : curves) {
    // Easing from 2 to 3 makes the range one unit long, so taking off 2 leaves the share itself.
    EXPECT_NEAR(ease(2, 3, 0.25f) - 2, atQuarter, 1e-4);
    EXPECT_NEAR(ease(2, 3, 0.75f) - 2, atThreeQuarters, 1e-4);
    EXPECT_EQ(ease(2, 3, -1), 2);
    // The plain exponential formula would stop at 1 - 1/1024 of the way, so reaching the end
    // exactly needs a case of its own.
    EXPECT_EQ(ease(2, 3, 1), 3);
  }
}

TEST(RandomNumObjectInList, GivesEveryIndexOnce) {
  for (const int size : {0, 1, 9}) {
    RandomNumObjectInList bag(size);
    int seen = 0;
    // Each index sets its own bit. Nine draws fill all nine bits, 511, only if none repeats and
    // none is out of range.
    for (int i = 0; i < size; ++i) seen |= 1 << bag.GetNextIndexObjectRandom();
    EXPECT_EQ(seen, (1 << size) - 1);
    EXPECT_EQ(bag.GetNextIndexObjectRandom(), -1);
  }
}

TEST(TavikUtil, ClipsSegmentsAndColoursText) {
  const auto meets = [](Vec2 a, Vec2 b) {
    return TavikUtil::CheckLineIntersectRectangle(a.x, a.y, b.x, b.y, 0, 0, 2, 2);
  };
  // Both ends lie outside, but the segment enters the rectangle at (0, 0.5).
  EXPECT_TRUE(meets({-3, -1}, {5, 3}));
  // The bounding boxes overlap here, yet at x = 0 the line is already at y = 3, above the corner
  // at (0, 2).
  EXPECT_FALSE(meets({-2, 1}, {1, 4})) << "passes the corner";
  // The replacement itself contains the searched text, so inserted text must not be searched
  // again. Colour parts keep their leading zero.
  EXPECT_EQ(TavikUtil::CreateRichTextColorString("x+x", "x", "x1", Color::Hex(0x0a80ff)),
            "<color=#0A80FF>x1</color>+<color=#0A80FF>x1</color>");
}

TEST(GameLibs, TheCipherMatchesAKnownTextAndRefusesOthers) {
  // A fixed result means that equal text and password always encrypt alike, and that a change to
  // the format breaks this test.
  constexpr char kCipherText[] = "J9xbPSCxpz6aka0KpDUMrA==";
  EXPECT_EQ(GameLibs::Encrypt("云端 runner", "pw"), kCipherText);
  EXPECT_EQ(GameLibs::Decrypt(kCipherText, "pw"), "云端 runner");
  // A wrong password and malformed input both come back as no value, without an exception.
  EXPECT_EQ(GameLibs::Decrypt(kCipherText, "other"), std::nullopt);
  EXPECT_EQ(GameLibs::Decrypt("no base 64", "pw"), std::nullopt);
}

}  // namespace
}  // namespace lumora
