/*
 * Checks that a workbench game follows from its seed: the same seed gives the same record, drawn
 * or not, and another seed a different one. Each story runs in its own process, so the record
 * comes back through a file.
 */
#include "engine/base/files.h"
#include "support/play_test.h"

namespace lumora {
namespace {

using WorkbenchTest = PlayTest;

TEST_F(WorkbenchTest, OneSeedGivesOneGameDrawnOrNot) {
  options.launch.firstScene = "Workbench";
  const auto story = [this](uint64_t seed, bool drawn) {
    const auto file = folder.path() / "story";
    options.launch.seed = seed;
    InOwnProcess([&] {
      Launch();
      std::string seen;
      for (const char* move :
           {"hold left", "tap coin/Toggle", "release", "drag 270 880 270 720 0.3"}) {
        Do(move);
        Wait(2);
        // Drawing must not disturb the simulation.
        if (drawn) driver->Draw();
        seen += State().Dump() + Do("ui").Dump();
      }
      EXPECT_TRUE(TextOf("Report").starts_with("跳跃 4 次")) << TextOf("Report");
      EXPECT_TRUE(Shows("shield/Text"));
      WriteFile(file, seen);
    });
    return ReadFile(file);
  };
  const auto first = story(1, false);
  EXPECT_EQ(story(1, true), first);
  EXPECT_NE(story(2, false), first);
}

}  // namespace
}  // namespace lumora
