#include "core/boot/loading_control.h"
#include "data/save/player_record.h"
#include "support/play_test.h"

namespace lumora {
namespace {

using BootTest = PlayTest;

TEST_F(BootTest, ConsentPassesByItselfAndTheDailyRewardOpensOnceADay) {
  InOwnProcess([&] {
    Launch();
    Wait(1);
    EXPECT_TRUE(Player().passedGDPR);
    EXPECT_TRUE(LoadingControl::Instance->_loadingComplete);
    EXPECT_FALSE(Shows("Version"));
    EXPECT_NE(Window(), "DailyTask");
    Player().FinishTutorialLevel = true;
    Player()._dailyReward._state = SaveGame::DailyReward::State::_ACTIVE;
  });
  for (const bool opens : {true, false}) {
    InOwnProcess([&] {
      Launch();
      EXPECT_EQ(Window() == "DailyTask", opens);
    });
  }
}

}  // namespace
}  // namespace lumora
