// The fixture of tests that tap their way through the screens of a run.
#pragma once

#include "core/data_center.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "meta/quests/daily_task_manager.h"
#include "meta/rewards/open_box.h"
#include "runner/main_character.h"
#include "support/play_test.h"

namespace lumora {

using Texts = std::vector<std::string>;

class ScreensTest : public PlayTest {
 protected:
  using Death = MainCharacter::enumTypeDie;
  using Quest = SaveGame::QuestNew;

  static MainCharacter& runner() { return *MainCharacter::_this; }
  static DataCenter& run() { return DataCenter::Instance(); }

  // A player who has cleared so many levels, with 2,000 coins and 10 stars.
  void LaunchCleared(int levels) {
    LaunchPastTutorial([levels] {
      Player()._current_max_level_mode_lvl = levels - 1;
      Player().SetCurrentCoin(2000);
      Player().SetStar(10);
    });
  }
  // Puts a fresh quest of that kind in the day's list.
  static Quest& GiveQuest(Quest::QuestTypeNew kind, int need, int slot = 0) {
    DailyTaskManager::Instance().RefrshQuest();
    Quest& quest = Player()._questNew.at(slot);
    quest.InitValue();
    quest._currentQuest = kind;
    quest._currentProgressNeed = need;
    return quest;
  }
  void Start(const std::string& mode) {
    Do("start " + mode);
    Wait(1);
  }
  // Ends on the revive offer, with its way out on show.
  void Die(Death cause = Death::HitObstacleWhenRun) {
    runner().OnDie(cause);
    AwaitWindow(run().CurrentGameMode() == GAME_MODE::ENDLESS ? "EndlessRelive" : "LevelRelive");
    Wait(2.2);
  }
  // The run stays frozen under the HUD for the countdown, and then goes on.
  void ExpectCountedIn() {
    AwaitPanel("Ready");
    EXPECT_EQ(Window(), "InGame");
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(driver->WaitUntil([] { return Time::scale() == 1; }, 4.5));
    EXPECT_FALSE(runner().IsDie());
    Wait(0.4);
  }
  // What the open reveal holds.
  static RewardParam Revealed() {
    return UIManager::Instance().GetUIPanelByType<OpenBox>(UIPanelType::OpenBox)->param();
  }
  // Opens the reveal's chest, if there is one, and takes what it shows.
  void Collect() {
    AwaitPanel("OpenBox");
    if (Shows("BtOpenChest")) Tap("BtOpenChest");
    driver->WaitUntil([this] { return Shows("BtNoThanks") || Shows("BtAddReward"); }, 5);
    Tap(Shows("BtNoThanks") ? "BtNoThanks" : "BtAddReward");
    EXPECT_FALSE(HasPanel("OpenBox"));
  }
  // One member of each logged event of that name, oldest first.
  std::vector<std::string> Logged(std::string_view event, std::string_view member) const {
    std::vector<std::string> values;
    for (const Json& data : Events(event)) values.push_back(data[member].AsString());
    return values;
  }
};

}  // namespace lumora
