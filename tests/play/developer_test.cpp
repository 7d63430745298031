/*
 * Drives the developer tools inside a running game: the debug console and its options, the event
 * log, the bug report, the ad scene, the road import and the road preview. Input is handed to the
 * same interception point as a window's events, or pressed as keys, and the effects are read from
 * the save, the log and the scene. Options, settings files and the first scene have to be in place
 * before the launch, and time passes only when a test waits or steps the driver.
 */
#include "engine/animation/line_renderer.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/scene/scene.h"
#include "screens/banners/effect_instant_game.h"
#include "services/debug/behaviours/new_game_ui_test.h"
#include "services/debug/console/debug_console.h"
#include "support/loopback_server.h"
#include "support/placed_test.h"
#include "track/theme/texture_manager.h"
#include "track/tools/main_character_simulator.h"

namespace lumora {
namespace {

class DeveloperTest : public PlacedTest {
 protected:
  using Kind = input::DeskEvent::Kind;

  // These go the way of a window's events, and answer whether the console kept them.
  bool Click(float x, float fromTop) {
    // Positions are given from the top, as they are read off a screen, while input counts height
    // from the bottom. With a height of 960, 72 from the top would become 888.
    const Vec2 at(x, options.height - fromTop);
    const bool kept = input::intercept({Kind::Button, at, true});
    // The release follows at once so that the button does not stay down for the next click. Only
    // the answer to the press is returned.
    input::intercept({Kind::Button, at, false});
    Wait(0.3);
    return kept;
  }
  bool Type(const std::string& text) {
    const bool kept = input::intercept({.kind = Kind::Text, .text = text});
    Wait(0.1);
    return kept;
  }
  void OpenConsole() {
    DebugConsole::Install();
    input::intercept({.kind = Kind::Key, .down = true, .key = key::kF1});
    Wait(0.2);
  }
};

TEST_F(DeveloperTest, TheGameLogsClicksPausesAndItsEnd) {
  LaunchCleared(5);
  Tap("SettingBtn");
  Do("pause");
  Do("resume");
  Quit();
  ASSERT_EQ(Events("screen_click").size(), 1u);
  EXPECT_TRUE(Logged("screen_click", "full_name")[0].ends_with("/SettingBtn"));
  // Pausing and resuming share one event and differ in its flag, hence two events, of which the
  // first says paused.
  ASSERT_EQ(Events("app_pause").size(), 2u);
  EXPECT_TRUE(Events("app_pause")[0]["paused"].AsBool());
  EXPECT_EQ(Events("app_quit").size(), 1u);
}

TEST_F(DeveloperTest, EveryActionLeavesAGameThatGoesOn) {
  LaunchCleared(5);
  DebugOptions& cheats = DebugOptions::Instance();
  // Chosen before the actions run, so that the relic checked below is the one they complete.
  cheats.RelicID = 4;
  const WorldMap world = Player().CurrentTheme();
  std::vector<std::string_view> refused;
  for (const DebugCategory& category : cheats.Categories()) {
    for (const DebugOption& option : category.options) {
      try {
        // Options with another kind of control yield a null pointer and are passed over. A Fault
        // is noted and the loop goes on, so one refusal does not keep the remaining actions from
        // being tried.
        if (auto* action = std::get_if<DebugOption::Action>(&option.control)) (*action)();
      } catch (const Fault&) {
        refused.push_back(option.label);
      }
    }
  }
  // Exactly this one may refuse; another refusal, or none at all, fails the test.
  EXPECT_EQ(refused, std::vector<std::string_view>{"Finish event"});
  EXPECT_EQ(Player().currentCoin(), 12000);
  EXPECT_EQ(Player()._numFlame, 100);
  EXPECT_EQ(cheats.MaxLevelSelect(), 61);
  EXPECT_EQ(SaveGame::_this->CountOwnedCharacters(), std::ssize(Player().listCharacterShop));
  EXPECT_EQ(Player()._listRelic[4]._state, SaveGame::Relic::StateRelic::Relic_Complete);
  // The textures show another world while the saved theme stays as it was before the actions.
  EXPECT_EQ(TextureManager::Instance->_textureController->_map, WorldMap::Light);
  EXPECT_EQ(Player().CurrentTheme(), world);

  Wait(1);
  Tap("levelmode");
  Start("level 60");
  EXPECT_TRUE(State()["playing"].AsBool());
}

TEST_F(DeveloperTest, TenPressesFinishAHunt) {
  LaunchCleared(5);
  Place<EffectInstantGame>("Banners/Keeper")->AddSpecialEvent(100, true);
  Wait(1);
  // The total expected after each press. The third, sixth and tenth presses add no box, so ten
  // presses give seven.
  for (const int boxes : {1, 2, 2, 3, 4, 4, 5, 6, 7, 7}) {
    DebugOptions::Instance().FinishEvent();
    EXPECT_EQ(runner()._numBigCoin, boxes);
    Wait(1);
  }
  Wait(2);
  EXPECT_TRUE(runner()._pasNo && runner()._pasHa && runner()._pasIn);
}

TEST_F(DeveloperTest, TheConsoleCheatsAndPostsAReport) {
  LoopbackServer server;
  // The report is addressed to a server inside the test, and the settings must be on disk before
  // the launch.
  const Json chat = Json::Object({{"token", "secret"}, {"apiRoot", server.Url("/api")}});
  WriteFile(folder.path() / "settings.json", Json::Object({{"bugReports", chat}}).Dump());
  LaunchCleared(5);
  OpenConsole();
  EXPECT_FALSE(Click(270, 700));  // Below the console.
  // Text is kept by the console only once a field has been clicked; before that it is left to the
  // game.
  EXPECT_FALSE(Type("x"));
  EXPECT_TRUE(Click(270, 72));  // The search field, then the one option that it leaves.
  EXPECT_TRUE(Type("Add Coin"));
  Click(40, 128);
  EXPECT_EQ(Player().currentCoin(), 12000);

  // The filter has to let warnings through before the line is logged, as the report is expected to
  // quote it.
  log::SetFilter(log::Level::Warning);
  log::Warn("something odd");
  Click(95, 44);  // The log, then the bug report: its description and its first button.
  driver->Draw();
  Click(160, 44);
  Click(270, 150);
  Type("卡住了");
  Click(60, 326);
  // The game is stepped while the server is pumped, since both must advance for the two requests
  // to arrive. It asserts because the lines below index into them.
  ASSERT_TRUE(PumpUntil([&] {
    driver->Step();
    return server.requests().size() == 2;
  }));
  EXPECT_NE(server.requests()[0].body.find("\x89PNG"), std::string::npos);
  for (const char* piece : {"卡住了", "- Warning : something odd", "[Scene, Game]"}) {
    EXPECT_NE(server.requests()[1].body.find(piece), std::string::npos) << piece;
  }
}

TEST_F(DeveloperTest, TheRightArrowAloneOpensTheShop) {
  LaunchCleared(5);
  Object::Create("Keys")->Add<NewGameUITest>();
  // Both keys go down before time passes, so the component sees them together and must not open
  // the shop.
  input::PressKey(key::kRight);
  input::PressKey(key::kLeft);
  Wait(0.5);
  EXPECT_EQ(Window(), "Main");
  input::PressKey(key::kRight);
  AwaitWindow("Shop", 1);
}

TEST_F(DeveloperTest, TheAdSceneShowsAVideoAndAMessage) {
  options.launch.firstScene = "AdTest";
  Launch();
  std::string logged;
  const int observer = log::AddObserver([&](log::Level, std::string_view line) { logged += line; });
  Wait(1);
  Tap("Card/Video");
  Tap("Card/Message");
  // The observer writes to a local string through a reference, so it is removed before that string
  // goes out of scope.
  log::RemoveObserver(observer);
  EXPECT_NE(logged.find("<>==### ON VALIDATED REWARD"), logged.npos) << logged;
  EXPECT_TRUE(TextOf("Card/Number").starts_with("0."));
}

TEST_F(DeveloperTest, ADesignerImportsARoadText) {
  options.launch.firstScene = "AdTest";
  Launch();
  const auto file = folder.path() / "road.tsv";
  // The two neighbouring 3s are expected back as one wall, and the zeros as nothing.
  WriteFile(file, "road 1\n\t0\t0\t3\t3\t0\t0\n\t0\t0\t0\t0\t0\t0\nend\n");
  EXPECT_EQ(Do("import " + file.string())["modules"].Dump(),
            R"([{"name":"road_1","obstacles":[{"id":"3","name":"Wall","lane":2,"row":1}]}])");
}

TEST_F(DeveloperTest, ThePreviewRunnerFollowsTheGuideLineAndStartsOverAfterAFall) {
  options.launch.firstScene = "RoadPreview";
  Launch();
  Wait(0.1);
  const Object& runner = *MainCharacterSimulator::instance->object();
  const Ref<LineRenderer> guide = FindObject("JumpLines")->GetInChildren<LineRenderer>();
  // The highest point is picked in the line's own coordinates and then moved into the world, where
  // the runner's position is measured.
  const Vec3 top = guide->object()->TransformPoint(
      std::ranges::max(guide->points, {}, [](Vec3 p) { return p.y; }));
  ASSERT_TRUE(driver->WaitUntil([&] { return runner.position().z >= top.z; }, 15));
  // The runner's position is compared after taking off 1, so at the top of the jump it should be
  // about one unit above the guide line, give or take a half.
  EXPECT_NEAR(runner.position().y - 1, top.y, 0.5);
  const int objects = CountSceneObjects();
  input::PressKey('j');  // Keeps the trail as a line.
  driver->Step();
  EXPECT_EQ(CountSceneObjects(), objects + 1);
  driver->Draw();

  input::PressKey('a');
  Wait(0.1);
  input::PressKey('d');
  Wait(0.1);
  // The second key is pressed while the first is still held, and the first is let go last. The
  // runner must still move far enough to the side to fall.
  input::ReleaseKey('a');
  EXPECT_TRUE(driver->WaitUntil([&] { return runner.position().x > 8; }, 2));
  // A small z after having passed the top of the jump shows that the run has begun again from the
  // start.
  EXPECT_TRUE(driver->WaitUntil([&] { return runner.position().z < 5; }, 5));
  Quit();
  // Previewing a road must leave no save behind, even after a regular quit.
  EXPECT_FALSE(exists(folder.path() / "data.json"));
}

}  // namespace
}  // namespace lumora
