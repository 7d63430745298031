// Every window and panel, by taps where a player can reach it, held to the rules of the look.
#include <set>

#include "core/ui/ui_manager.h"
#include "engine/base/enum.h"
#include "engine/ui/ui_rect.h"
#include "screens/tutorial/guide_mask.h"
#include "screens/tutorial/ui_panel_tutorial.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

// One screen size and the save that goes with it. Stocks run from 0 to 9,000 and coins up to
// 987,654,321, so the same panels are laid out with both bare and very long numbers.
struct Device {
  const char* name;
  int width, height;
  int levelsCleared;
  double coins;
  int stock;
};

class LayoutTest : public ScreensTest, public testing::WithParamInterface<Device> {
 protected:
  // Sets the screen size before the launch, then fills the save from the device. The level in the
  // save counts from zero, so Phone's 24 cleared levels are stored as 23.
  void LaunchOnDevice() {
    const Device& device = GetParam();
    options.width = device.width;
    options.height = device.height;
    LaunchPastTutorial([&] {
      Player()._current_max_level_mode_lvl = device.levelsCleared - 1;
      Player().SetCurrentCoin(device.coins);
      Player().SetHighScore(device.coins);
      Player().SetStar(device.coins / 100);
      Player().SetNumActiveCoin(device.stock);
      Player().SetNumInvincible(device.stock);
      Player().SetNumTimeShift(device.stock);
      Player()._numHeadStart = Player()._numDoubleScore = device.stock;
      Player()._numSand = Player()._numSnow = Player()._numKey = device.stock;
      Player().cultivate.workingInfoList[0].level = 0;
    });
  }

  // Checks what is on the screen, once it has settled.
  void Look() {
    Wait(1);
    const Json state = State();
    // Windows and panels go into one set of names, which the test compares with the configured
    // ones at its end.
    seen_.insert(Window());
    for (const Json& panel : state["panels"].items()) seen_.insert(panel.AsString());
    const Json layout = Do("layout");
    for (const Json& fault : layout["faults"].items()) {
      // insert tells whether the fault is new, so one that shows on ten screens is reported once.
      // The failure does not end the tour, and later screens are still checked.
      if (reported_.insert(fault.AsString()).second) ADD_FAILURE() << fault.AsString();
    }
  }
  // Looks after each command and not just after the last, so the screens passed on the way are
  // checked too.
  void Visit(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) {
      Do(command);
      Look();
    }
  }
  void Close(UIPanelType panel) { UIManager::Instance().CloseUIPanel(panel); }

  void TourHome() {
    Visit({"open Main", "realm Ice 0", "realm Ice 3", "realm Ice 10", "tap BuildingInfo0/open",
           "tap Layout/Employ", "tap CloseEmployDetail"});
    Close(UIPanelType::CultivateBuildingDetail);
    Visit({"tap Transmit/Transmit", "tap GoBackNew", "tap SettingBtn", "tap btBack"});
    Visit({"tap Dancer", "tap left_close", "tap jinengButton", "tap close_Button",
           "open BuyCharacter 0", "tap exitbtn", "open UpgradeCharacterItem 3 34", "tap exitbtn",
           "tap btFelixs", "tap SmeltShop", "tap TreatureHunt", "tap Menu(Clone)/Shop"});
    Visit({"open SmeltShop", "tap TagChar", "tap TagPets", "open Boosters", "tap btBoosts",
           "open Main"});
  }

  void TourPopUps() {
    for (const std::string kind :
         {"Normal", "Ratting", "Ask_Push_Notify", "Sellect_Run", "SkipRoad", "Labour", "Coin",
          "Star", "Invincible", "Slow", "CoinMagnet"}) {
      Visit({"dialog " + kind + " 提示 前路漫漫，不妨歇一歇再走。"});
      // Closed before the next kind opens, so that no dialog is looked at with the previous one
      // still up.
      Close(UIPanelType::Dialog);
    }
    for (const char* command :
         {"chest Coin 12000", "reward ShardChar 5 1", "reward UnlockChar 1 2"}) {
      Visit({command});
      Collect();
    }
    // This hint, the mask and the story below are opened by direct calls and not through Visit, so
    // each needs a Look of its own before it is closed.
    UIPanelTutorial::ShowTutorial("前路漫漫，不妨歇一歇再走。", false);
    Look();
    Close(UIPanelType::TutorialHint);
    // The mask is placed by the hub's levelmode entry, so the Main window has to exist by now.
    // TourHome ends by opening it.
    const auto hub = UIManager::Instance().GetUIWindowByType<UIWindow>(UIWindowType::Main);
    GuideMask::ShowGuideMask(hub->rootGameObject->At<UiRect>("levelmode"), "none");
    Look();
    GuideMask::CloseGuideMask();
    UIManager::Instance().OpenUIPanel(UIPanelType::SimpleStory, {std::string("很久很久以前。")});
    Look();
    Close(UIPanelType::SimpleStory);
  }

  // Looks twice, once at the screen that follows the death and once at what is left after giving
  // up, when each box in the way has been collected.
  void DieAndGiveUp() {
    Die();
    Look();
    Tap("topHud/Button");
    Wait(2);
    while (HasPanel("OpenBox")) Collect();
    Look();
  }

  void TourRuns() {
    Visit({"tap levelmode", "start level 2", "tap PauseBtn", "tap ResumeBtn", "wait 2"});
    // A player who keeps crashing is offered a shield with the revive.
    Die();
    // Set after the death and before the tap, so that the count is in place when btAds is handled.
    run().HitObstacleDeadTime = 9;
    Visit({"tap btAds"});
    Wait(2);
    DieAndGiveUp();

    Visit({"start level 10"});
    while (!HasPanel("HitBoss") && run().IsPlayGame()) Do("autoplay 0.5");
    // The loop above moves half a second at a time, so as not to run far past the HitBoss panel.
    // It also stops when the run is no longer in play, and so cannot hang on a run that ended
    // early.
    Look();
    Do("autoplay 90");
    AwaitWindow("LevelComplete");
    Look();
    // Boxes may open over the result a while after it appears, so it is looked at before and after
    // they are collected.
    Wait(4);
    while (HasPanel("OpenBox")) Collect();
    Look();

    Visit({"start endless", "open BadWeatherLightning"});
    DieAndGiveUp();
    Visit({"start hunt"});
    DieAndGiveUp();
  }

  // The transparent less<> lets contains compare names of another string type, such as a
  // string_view, without building a std::string.
  std::set<std::string, std::less<>> seen_;

 private:
  std::set<std::string> reported_;
};

// The order of the tours matters. TourHome ends on Main, TourPopUps closes what it opens, and
// TourRuns begins with a tap on the hub. After them each configured window and panel must have
// been seen, so a new entry in either table fails here until a tour shows it.
TEST_P(LayoutTest, EveryScreenCanBeReadAndReached) {
  LaunchOnDevice();
  TourHome();
  TourPopUps();
  TourRuns();
  for (const auto& [window, config] : UIWindowConfigs::WindowType2Config) {
    EXPECT_TRUE(seen_.contains(EnumName(window))) << EnumName(window);
  }
  for (const auto& [panel, config] : UIWindowConfigs::PanelType2Config) {
    EXPECT_TRUE(seen_.contains(EnumName(panel))) << EnumName(panel);
  }
}

// GoogleTest makes each device's name part of the test's name, so the names must differ and hold
// no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Devices, LayoutTest,
                         testing::Values(Device{"Phone", 540, 960, 24, 4'820, 3},
                                         Device{"TallAndRich", 540, 1260, 59, 987'654'321, 9'000},
                                         Device{"Tablet", 720, 960, 20, 999'999, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumora
