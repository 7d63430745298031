// The record and the network clock across real launches.

#include "core/net_time.h"
#include "data/config/config_util.h"
#include "data/save/player_record.h"
#include "engine/base/files.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace lumora {
namespace {

using SavePlayTest = PlayTest;

TEST_F(SavePlayTest, TheNextLaunchHasWhatTheLastOneEarned) {
  // The first launch gets a process of its own, so nothing held in memory can reach the second one
  // and only the saved record counts.
  InOwnProcess([&] {
    Launch();
    Player().SetCurrentCoin(499);
    SaveGame::_this->SetUnlockCharacter(5, 0);
  });
  Launch();
  EXPECT_EQ(SaveGame::_this->GetCharacterPlaying(), 5);

  // One coin short of the price: the callback must not run and the 499 coins must remain.
  ConfigUtil::TryUseWealth("coin", 500, [] { ADD_FAILURE() << "paid without the coins"; });
  AwaitPanel("Dialog");
  EXPECT_EQ(Player().currentCoin(), 499);
}

TEST_F(SavePlayTest, TheBootFetchesTheTimeFromTheEndpointInTheSettings) {
  LoopbackServer server;
  // The value is in milliseconds since 1970 and falls in March 2030, which no real clock gives by
  // accident.
  server.Reply(200, R"({"data":{"t":"1900000000000"}})");
  WriteFile(folder.path() / "settings.json", Json::Object({{"timeUrl", server.Url()}}).Dump());
  Launch();
  EXPECT_TRUE(PumpUntil([&] {
    Wait(1.0 / 30);
    return NetTime::Now().year() == 2030;
  }));
  EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace lumora
