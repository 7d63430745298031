/*
 * Starts the whole game and checks what loading does by itself: consent, the daily reward window
 * and the tips. The launches of the first test run in processes of their own, so only the saved
 * game links them.
 */
#include <set>

#include "core/boot/loading_control.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/ui/text.h"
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
    // Prepares the save for the two launches below, of which only the first may open the window.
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

TEST_F(BootTest, EveryTipCanComeUp) {
  Launch();
  LoadingControl& loading = *LoadingControl::Instance;
  const Ref<Text> tip = loading.object()->At("Loading/Tip")->child(0)->Get<Text>();
  std::set<std::string> seen;
  for (int draw = 0; draw < 200; ++draw) {
    loading.UpdateTip();
    seen.insert(tip->text);
  }
  // Distinct tips are counted against the sheet, so a draw that leaves out a row at either end
  // fails.
  EXPECT_EQ(std::ssize(seen), GameDesign::Instance()._FileLumora_Overall._SheetTip.totalData);
}

}  // namespace
}  // namespace lumora
