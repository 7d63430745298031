// Rebuilding a realm, working in it, its chest and its portal, by taps.
#include "core/event_center.h"
#include "core/net_time.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "engine/render/camera.h"
#include "meta/realms/light_settings.h"
#include "services/analytics/report_manager.h"
#include "support/screens_test.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using Slot = SaveGame::CultivateWorkingInfo;

constexpr int kSpare = 23;  // The character that a new player has besides the runner.

class RealmsTest : public ScreensTest {
 protected:
  static auto& Realm(WorldMap world) { return SaveGame::_this->GetCultivateItem(world); }
  static Slot& slot(int index) { return Player().cultivate.workingInfoList.at(index); }
  static CharacterState StateOf(int index) { return Player().listCharacterShop.at(index).state; }
  static bool InView(const std::string& path) {
    return SceneRoot().At("Cultivate3D/" + path)->activeInHierarchy();
  }

  void LaunchInLitIce() {
    LaunchCleared(5);
    Do("realm Ice 10");
  }
  // Taps the screen over a point a little above an object of the Ice island.
  void TapIsland(const std::string& path) {
    const Ref<Object> island = SceneRoot().At("Cultivate3D/Ice");
    const Vec3 point = island->At(path)->TransformPoint(kUp);
    const Camera& camera = *island->At<Camera>("Main Camera");
    const Vec3 pixel = camera.WorldToScreen(point);
    Do(fmt::format("tapat {} {}", int(pixel.x), int(camera.targetSize().y - pixel.y)));
    Wait(0.5);
  }
  void CloseDialog() {
    if (!HasPanel("Dialog")) return;
    UIManager::Instance().CloseUIPanel(UIPanelType::Dialog);
    Wait(0.5);
  }
  void SendFirstCharacter(const std::string& building) {
    for (const std::string& control :
         Texts{building + "/open", "Layout/Employ", "EmployCharacter(Clone)",
               "EmployDetail(Clone)/Choose"}) {
      Tap(control);
    }
    CloseDialog();  // The question about reminders.
  }
  void SwipeToNextWorld() {
    Do("drag 450 380 90 380 0.3");
    Wait(1);
  }
};

TEST_F(RealmsTest, TheOpeningShowsTheRealmWholeAndLeavesARuinAndCoinsOnce) {
  InOwnProcess([&] {
    Launch();
    EXPECT_TRUE(InView("Ice/main temple/4") && InView("Ice/light"));
    EXPECT_FALSE(InView("Ice/rocks/Rubble"));
    EXPECT_FALSE(Shows("BuildingInfo0/open") || Shows("ButtonClean"));
  });
  InOwnProcess([&] {
    Launch();
    AwaitWindow("Main");
    EXPECT_TRUE(InView("Ice/rocks/Rubble"));
    EXPECT_FALSE(InView("Ice/second temple/1") || InView("Ice/light") || InView("Ice/chest"));
    EXPECT_EQ(slot(0).level, -1);
    EXPECT_EQ(Player().currentCoin(), 300);
  });
  Launch();  // The last launch ended during the hint about the coins.
  EXPECT_EQ(Player().currentCoin(), 300);
  EXPECT_TRUE(Shows("ButtonClean"));
}

TEST_F(RealmsTest, IceIsBuiltInOrderAndLit) {
  LaunchCleared(5);
  Player().SetCurrentCoin(199);
  Tap("ButtonClean");
  EXPECT_TRUE(HasPanel("Dialog"));
  EXPECT_FALSE(Realm(WorldMap::Ice).cleanFinished || Shows("BuildItem0/Button"));
  CloseDialog();

  Player().SetCurrentCoin(5000);
  Tap("ButtonClean");
  EXPECT_FALSE(InView("Ice/rocks"));
  const std::pair<int, std::string> steps[] = {
      {0, "second temple/1"}, {0, "second temple/2"}, {1, "main temple/1"}, {1, "main temple/2"},
      {1, "main temple/3"},   {1, "main temple/4"},   {2, "portal/1"},      {2, "portal/2"}};
  for (const auto& [group, object] : steps) {
    SCOPED_TRACE(object);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shows(fmt::format("BuildItem{}/Button", i)), i == group);
    EXPECT_FALSE(InView("Ice/" + object) || Shows("ButtonUnlockAll"));
    const double left =
        Player().currentCoin() - std::stoi(TextOf(fmt::format("BuildItem{}/TextNum", group)));
    Tap(fmt::format("BuildItem{}/Button", group));
    EXPECT_TRUE(InView("Ice/" + object));
    EXPECT_EQ(Player().currentCoin(), left);
  }
  EXPECT_EQ(Logged("gt_grow_house", "house_num"), (Texts{"1", "2", "3"}));
  EXPECT_TRUE(Shows("BuildingInfo0/open") && Shows("BuildingInfo1/open"));

  Tap("ButtonUnlockAll");  // Without the lucky coins.
  CloseDialog();
  TapIsland("PortalTouch");
  EXPECT_EQ(Window(), "Main");
  EXPECT_FALSE(InView("Ice/light") || InView("Ice/chest") || Shows("Transmit/Transmit"));

  for (int coin = 0; coin < 12; ++coin) {
    Player()._levelRateStarNum.at(coin / 3).SetStarState(coin % 3,
                                                         SaveGame::RateStarLevel::StarState::Got);
  }
  Tap("ButtonUnlockAll");
  EXPECT_TRUE(InView("Ice/light") && InView("Ice/chest") && Shows("Transmit/Transmit"));
  EXPECT_EQ(Player().RateStarTotalNum(), 12);
  EXPECT_EQ(Events("gt_build").size(), 10u);
}

TEST_F(RealmsTest, AWorkerPraysWhileTheGameIsClosedAndIsCollected) {
  InOwnProcess([&] {
    LaunchInLitIce();
    Tap("BuildingInfo0/open");
    EXPECT_EQ(TextOf("HouseDescribe"), "祈祷1小时，获得6个雪花");
    Tap("Layout/LevelUp");
    EXPECT_EQ(TextOf("BuildingInfo0/level"), "LV.2");
    EXPECT_EQ(Player()._star(), 5);

    const Quest& quest = GiveQuest(Quest::QuestTypeNew::_Send_Work, 2);
    SendFirstCharacter("BuildingInfo0");
    EXPECT_EQ(StateOf(kSpare), CharacterState::employed);
    EXPECT_EQ(quest._currentProgressNum, 1);
    Do("skip 1800");
    Wait(0.1);
    EXPECT_TRUE(TextOf("BuildingInfo0/cooldowntime").starts_with("29:"));
    EXPECT_FALSE(Shows("collect"));
  });
  options.now = "2026-03-04T15:00:00Z";
  Launch();
  const int snow = Player()._numSnow;
  Tap("BuildingInfo0/collect");
  Collect();
  EXPECT_EQ(Player()._numSnow, snow + 10);
  EXPECT_EQ(StateOf(kSpare), CharacterState::bough);
  EXPECT_TRUE(Shows("BuildingInfo0/open"));
}

TEST_F(RealmsTest, AWorkerServesOneBuildingAndComesBackAsTheRunnerIfChosenMeanwhile) {
  LaunchInLitIce();
  SendFirstCharacter("BuildingInfo0");
  Tap("BuildingInfo1/open");
  Do("tap Layout/Employ");
  EXPECT_EQ(TextOf("CharacterName"), "请选择人物");
  Wait(0.5);
  Tap("EmployCharacter(Clone)");
  EXPECT_TRUE(Shows("TextEmployed"));
  SceneRoot().FindDeep("Choose")->Get<CoolDownButton>()->FakeClick();
  EXPECT_EQ(slot(1).status, Slot::kIdle);
  Tap("CloseEmployDetail");

  Player().currentCharacterChossing = kSpare;
  Do("skip 3600");
  Wait(0.1);
  Tap("BuildingInfo0/collect");
  EXPECT_EQ(StateOf(kSpare), CharacterState::chossing);
}

TEST_F(RealmsTest, VideosFinishAPrayerUpToTheDailyLimitButNotOneThatIsOver) {
  LaunchInLitIce();
  SendFirstCharacter("BuildingInfo0");
  Do("video fail");
  Tap("quickFinish");
  EXPECT_EQ(slot(0).status, Slot::kWorking);
  CloseDialog();

  Do("video complete");
  Do("tap quickFinish");
  slot(0).status = Slot::kIdle;  // As if it had ended and been collected while the video loaded.
  Wait(1);
  EXPECT_EQ(slot(0).status, Slot::kIdle);

  slot(0).status = Slot::kWorking;
  for (int video = 0; video < 2; ++video) {
    Tap("quickFinish");
    Tap("collect");
    Collect();
    SendFirstCharacter("BuildingInfo0");
  }
  EXPECT_EQ(slot(0).status, Slot::kWorking);
  EXPECT_FALSE(Shows("quickFinish"));
}

TEST_F(RealmsTest, TheChestWaitsTwiceAsLongEachTimeEvenAfterAFailedVideo) {
  LaunchInLitIce();
  const auto minutesLeft = [] {
    const TimeSpan left = Player().TreatureBoxNextOpenTime - NetTime::NowCurrentTimeZone();
    return std::round(left.TotalMinutes());
  };
  TapIsland("chest");
  AwaitPanel("OpenBox");
  EXPECT_EQ(ReportManager::Instance().boxType, "首页宝箱翻倍");
  Collect();
  EXPECT_TRUE(InView("Ice/chest/time"));
  TapIsland("chest");
  EXPECT_EQ(minutesLeft(), 5);

  Do("video fail");
  Do("skip 300");
  TapIsland("chest");
  EXPECT_EQ(minutesLeft(), 10);
  Wait(2);
  EXPECT_FALSE(HasPanel("OpenBox"));
  CloseDialog();

  Do("skip 86400");
  Do("realm Ice 10");
  TapIsland("chest");
  EXPECT_EQ(minutesLeft(), 5);
}

TEST_F(RealmsTest, AChestWaitSetByAClockThatWentBackLastsNoLongerThanADay) {
  LaunchInLitIce();
  const DateTime now = NetTime::NowCurrentTimeZone();
  Player().TreatureBoxNextOpenTime = now.AddDays(400);
  Player().TreatureBoxNextFreshTime = now.AddDays(400);
  Player().TreatureBoxCoolDownMin = 1'000'000'000;
  Do("realm Ice 10");
  TapIsland("chest");
  const TimeSpan left = Player().TreatureBoxNextOpenTime - NetTime::NowCurrentTimeZone();
  EXPECT_EQ(std::round(left.TotalMinutes()), 5);
}

TEST_F(RealmsTest, ThePortalMovesHomeToTheNextRealmOnly) {
  LaunchInLitIce();
  TapIsland("PortalTouch");
  EXPECT_EQ(Window(), "World");
  EXPECT_TRUE(InView("Ice"));
  SwipeToNextWorld();
  SwipeToNextWorld();
  EXPECT_EQ(TextOf("_txtUnlockInfo"), "建造伊甸密林所有建筑后解锁此地图");
  EXPECT_FALSE(Shows("btGo"));
  Tap("GoBackNew");
  EXPECT_EQ(Player().CurrentCultivateTheme(), WorldMap::Ice);

  Tap("Transmit/Transmit");
  EXPECT_EQ(TextOf("_txtName"), "雪山秘境");
  SwipeToNextWorld();
  Tap("btGo");
  EXPECT_TRUE(InView("Jungle/rocks") && HasPanel("Menu") && HasPanel("CoinStar"));
  EXPECT_FALSE(InView("Ice"));
  Tap("ButtonClean");
  EXPECT_TRUE(Shows("BuildItem0/Button") && Shows("BuildItem1/Button"));
  Tap("BuildItem2/Button");
  EXPECT_TRUE(InView("Jungle/portal/1"));
}

TEST_F(RealmsTest, EveryRealmComesBackUnderItsOwnSkyAfterARun) {
  LaunchInLitIce();
  const Ref<Camera> runCamera = SceneRoot().At<Camera>("RunningCamera");
  for (const std::string world : {"Jungle", "Mars", "Dark", "Light", "Volcano", "Ice"}) {
    SCOPED_TRACE(world);
    Do("realm " + world + " 10");
    Start("level 2");
    EXPECT_TRUE(runCamera->enabled() && !InView(world));
    Tap("PauseBtn");
    Tap("BackBtn");
    Wait(1);
    if (Window() == "LevelBaseMenu") Tap("Back");
    EXPECT_TRUE(!runCamera->enabled() && InView(world + "/light"));
    EXPECT_EQ(Environment::Current().skybox,
              RequireAsset<LightSettings>("Cultivate/LightSettings" + world)->skybox);
  }
}

TEST_F(RealmsTest, ShowingTheHubAgainAddsNoListeners) {
  LaunchInLitIce();
  for (int i = 0; i < 3; ++i) UIManager::Instance().OpenUIPanel(UIPanelType::Cultivate);
  EXPECT_EQ(EventCenter::ListenerCount(EventTypes::CultivateThemeChange), 1u);
}

TEST_F(RealmsTest, TheChestIsReportedOnceEachTimeItComesIntoView) {
  const auto shown = [this] {
    return std::ranges::count(Logged("gt_ad_button_show", "ad_position"), "主界面宝箱");
  };
  LaunchPastTutorial([] {
    Player().QeustRecordDay = 99991231;  // No task window in front of the hub.
    Realm(WorldMap::Ice).unlockedAll = SaveGame::CultivateBuildProgressInfo::kLit;
  });
  Wait(1);
  EXPECT_EQ(shown(), 1);
  UIManager::Instance().OpenUIPanel(UIPanelType::Cultivate);
  EventCenter::BroadCast(EventTypes::CultivateThemeChange);
  EXPECT_EQ(shown(), 1) << "the same showing, refreshed";

  Tap("levelmode");
  Tap("Back");
  EXPECT_EQ(shown(), 2) << "back in the hub";
  Do("realm Ice 9");
  EXPECT_FALSE(InView("Ice/chest"));
  Do("realm Ice 10");
  EXPECT_EQ(shown(), 3) << "the chest has come back";
}

// Two buildings at work, each with its offer to finish at once.
TEST_F(RealmsTest, EachQuickFinishIsReportedOnceEachTimeItComesIntoView) {
  const auto shown = [this] {
    return std::ranges::count(Logged("gt_ad_button_show", "ad_position"), "快速完成");
  };
  LaunchPastTutorial([] {
    Player().QeustRecordDay = 99991231;  // No task window in front of the hub.
    auto& ice = Realm(WorldMap::Ice);
    ice.cleanFinished = true;
    ice.unlockProgress.assign(ice.kSteps, true);
    ice.unlockedAll = ice.kLit;
    Player().listCharacterShop.at(5).Unlock();
    for (const auto [index, character] : {std::pair{0, kSpare}, std::pair{1, 5}}) {
      Player().listCharacterShop.at(character).state = CharacterState::employed;
      slot(index) = {.level = 0,
                     .status = Slot::kWorking,
                     .endTime = NetTime::Now().AddHours(1),
                     .characterId = character};
    }
  });
  Wait(1);
  EXPECT_TRUE(Shows("BuildingInfo0/quickFinish") && Shows("BuildingInfo1/quickFinish"));
  EXPECT_EQ(shown(), 2) << "one for each building";
  EventCenter::BroadCast(EventTypes::CultivateThemeChange);
  Wait(0.5);
  EXPECT_EQ(shown(), 2) << "the same showing, refreshed";

  Tap("levelmode");
  Tap("Back");
  EXPECT_EQ(shown(), 4) << "back in the hub";

  slot(0).adCount = 99;  // The day's videos for it are used up.
  slot(0).lastAdTime = NetTime::NowCurrentTimeZone();
  Wait(0.5);
  EXPECT_FALSE(Shows("BuildingInfo0/quickFinish"));
  slot(0).adCount = 0;
  Wait(0.5);
  EXPECT_EQ(shown(), 5) << "the offer has come back";
}

}  // namespace
}  // namespace lumora
