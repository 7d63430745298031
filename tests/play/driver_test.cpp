// What scripts from outside rely on.

#include "support/play_test.h"

namespace lumora {
namespace {

using DriverTest = PlayTest;

// The state is dumped once before and once after the whole list, so a command that reports an
// error but has already done part of its work is caught too.
TEST_F(DriverTest, AFaultyCommandFailsAndChangesNothing) {
  LaunchPastTutorial();
  const std::string before = State().Dump();
  for (const char* command : {"", "fly", "wait", "wait -1", "tap nothing", "hold up", "video on",
                              "start level 0", "start level 61", "start level 1.5", "start race"}) {
    const Json answer = driver->Execute(command);
    EXPECT_TRUE(!answer["ok"].AsBool() && answer["error"].IsString()) << command;
  }
  EXPECT_EQ(State().Dump(), before);
}

// Uses plain Launch, so the tutorial has not been passed when the level is requested.
TEST_F(DriverTest, ANewPlayersFirstCommandMayStartALevel) {
  Launch();
  Do("start level 1");
  EXPECT_EQ(Do("autoplay 90")["window"].AsString(), "LevelComplete");
}

}  // namespace
}  // namespace lumora
