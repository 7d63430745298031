// The road language: what follows from a plan, and what the bake refuses.
#include <gtest/gtest.h>

#include "bake/core/yaml_reader.h"
#include "bake/roads/road_fairness.h"

namespace lumora::bake {
namespace {

// The brackets make the steps a YAML list, which is why a step with a comma of its own has to be
// quoted.
Node Plan(const std::string& lines) { return ReadYaml("[" + lines + "]", "road"); }

TEST(RoadTest, AGapIsAsLongAsTheSlowestRunnerCanLeap) {
  const Node plan = Plan("floor 9x40, leap, floor 6x40 x=4, leap, floor 9x40");
  // The middle floor, whose start shows the length of the first gap.
  const auto island = [&](Pace pace) { return RoadLayout::FromPlan(plan, pace).platforms[1]; };
  // The first floor ends at 40, so the default gap is 15.
  EXPECT_EQ(island({}).start, Vec3(4, 0, 55));
  EXPECT_EQ(island({.mirrored = true}).start.x, -4);
  // Raising the slowest speed to 30 widens the gap to 25; raising only the speed, as in the next
  // check, leaves it at 15.
  EXPECT_EQ(island({.speed = 30, .slowest = 30}).start.z, 65);
  EXPECT_EQ(island({.speed = 30}).start.z, 55);
  EXPECT_NEAR(island({.speed = 30}).landing, 15, 1);
  EXPECT_GT(island({.gravity = 0}).start.z, 58);
}

TEST(RoadTest, AnUnfairOrMisspeltPlanIsRefused) {
  // Each plan is paired with a part of the complaint it must raise, so being refused for another
  // reason does not pass.
  const std::pair<const char*, const char*> cases[] = {
      {"floor 9x40, leep", "no verb"},
      {"floor 9x40, rock 20 big", "does not take"},
      {"floor 8x40", "3, 6, 9 or 12"},
      {"floor 9x40, leap", "ends on a floor"},
      {"floor 9x40 x=2", "begins and ends"},
      {"floor 9x40, leap, floor 9x20 y=7", "too high"},
      {"floor 9x40, leap, floor 9x10, leap, floor 9x40", "not settled"},
      {"floor 9x40, hop 38", "its own floor"},
      {"floor 9x80, wall 40 w=9", "no fair way"},
      {"floor 12x120, 'door 40,-4', 'door 55,4'", "no fair way"},
      {"floor 6x40, leap, floor 3x20 x=15, leap, floor 6x40", "no fair way"},
      {"floor 12x60, 'door 56,4'", "back to the middle"},
      {"floor 9x80, rock 40, prize 40", "out of reach"},
  };
  for (const auto& [lines, complaint] : cases) {
    // Read outside the try, so broken YAML is not taken for a refusal.
    const Node plan = Plan(lines);
    try {
      // Misspelt steps and unfair layouts raise the same type of error, so one handler serves
      // both.
      CheckFairness(RoadLayout::FromPlan(plan, {}), {}, plan);
      ADD_FAILURE() << "accepted: " << lines;
    } catch (const ContentError& mistake) {
      EXPECT_NE(std::string(mistake.what()).find(complaint), std::string::npos) << mistake.what();
    }
  }
}

}  // namespace
}  // namespace lumora::bake
