/*
 * Exercises the developer tools: the debug options, frame read-out, run recorder, profiler and
 * native dialogs, along with a few dormant services. Components are built into a scene and driven
 * by running frames, while network tools talk to a loopback server. Await pumps the HTTP client
 * and the frames together, since an answer needs both to reach a component. Several of the objects
 * are reached through static instances, so a test has to build them first.
 */
#include "engine/animation/line_renderer.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "platform/http_client.h"
#include "services/debug/behaviours/hud_frame_rate.h"
#include "services/debug/behaviours/local_profiler.h"
#include "services/debug/behaviours/native_android_dialog_controller.h"
#include "services/debug/debug_options.h"
#include "services/debug/dormant/engine_analytics_tavik_helper.h"
#include "services/debug/dormant/ios_game_center.h"
#include "services/debug/dormant/ratting_analytics.h"
#include "services/debug/dormant/www_handler.h"
#include "support/loopback_server.h"
#include "support/recording_services.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

class DeveloperToolsTest : public SceneTest {
 protected:
  static bool Await(const std::function<bool()>& done) {
    return PumpUntil([&] {
      platform().http->Update();
      RunFrames(1);
      return done();
    });
  }
};

TEST_F(DeveloperToolsTest, OnlyTheDevelopersProgramHoldsThem) {
  // Reads both built programs as raw bytes and searches them for texts from the tools. Both must
  // lie in the program folder, or value() throws.
  const std::string player = ReadFile(ProgramFolder() / "lumora").value();
  const std::string developer = ReadFile(ProgramFolder() / "lumora-dev").value();
  for (const char* mark :
       {"Unlock all character", "Dear ImGui", "files.upload", "SHOW NATIVE DIALOG", "Fire Jump"}) {
    EXPECT_EQ(player.find(mark), player.npos) << mark;
    EXPECT_NE(developer.find(mark), developer.npos) << mark;
  }
}

TEST_F(DeveloperToolsTest, OptionsWithoutTheirObjectsSayWhatIsMissing) {
  // Each option is tried in a scene without the objects it may need. Running through is fine; a
  // Fault must carry one of two known messages, and any other exception fails the test.
  for (const DebugCategory& category : DebugOptions::Instance().Categories()) {
    for (const DebugOption& option : category.options) {
      try {
        if (auto* action = std::get_if<DebugOption::Action>(&option.control)) (*action)();
        if (auto* number = std::get_if<DebugOption::Number>(&option.control)) (*number)();
        // Writing back the value just read exercises the setter without changing the setting.
        if (auto* whole = std::get_if<DebugOption::Whole>(&option.control))
          whole->set(whole->get());
      } catch (const Fault& fault) {
        const std::string_view text = fault.what();
        EXPECT_TRUE(text.ends_with("is not in the scene") || text == "the save is not loaded")
            << option.label << ": " << text;
      }
    }
  }
}

TEST_F(DeveloperToolsTest, ReadOutAndRecorderFollowTheFrames) {
  const Ref<Object> tools = Build(R"({name: Tools, HudFrameRate: {}, LineRenderer: {},
      RunRecorder: {_target: ., _lineRenderer: .}, ShowMeshBounds: {}, TestCompression: {}, TestRecord: {}})");
  for (const size_t drawn : {5, 5, 20}) {  // Records, stands still, records afresh.
    // Each press toggles recording. Points go from 5, to 5 again while stopped, to 20 rather than
    // 25, because a new recording drops the old points.
    input::PressKey(key::kSpace);
    RunFrames(drawn);
    EXPECT_EQ(tools->Get<LineRenderer>()->points.size(), drawn);
  }
  RunFrames(2);
  EXPECT_EQ(tools->Get<HudFrameRate>()->fps, "FPS: 30");
}

TEST_F(DeveloperToolsTest, ProfilerStartsAFileEvery300Frames) {
  TempFolder folder;
  platform().dataFolder = folder.path();
  LocalProfiler::StartRecord("run");
  RunFrames(310);
  LocalProfiler::StopRecord();
  // The folder is deleted when the test ends, so the platform must stop pointing at it.
  platform().dataFolder.clear();
  // The files hold bare samples without a header, so size divided by sample size gives the count.
  // The 310 frames yield 299 + 10 = 309 samples, one fewer than the frames run, and the file names
  // are 300 apart.
  EXPECT_EQ(file_size(folder.path() / "run/run_1"), 299 * sizeof(FrameProfiler::Sample));
  EXPECT_EQ(file_size(folder.path() / "run/run_301"), 10 * sizeof(FrameProfiler::Sample));
}

TEST_F(DeveloperToolsTest, AConfirmDialogAnswersOnceAndTrueOnlyForYes) {
  std::vector<bool> answers;
  for (const PopupResult result : {PopupResult::Yes, PopupResult::No, PopupResult::Closed}) {
    NativeAndroidDialogController::ShowNativeConfirmDialog(
        "", "", [&](bool yes) { answers.push_back(yes); }, "", "");
    // Plays the part of the user closing the dialog. Three dialogs give three answers, and one
    // closed without a choice counts as no.
    platform().popups->dialogClosed(result);
    platform().popups->Update();
  }
  EXPECT_EQ(answers, (std::vector{true, false, false}));
}

TEST_F(DeveloperToolsTest, OnlyARealPictureReplacesTheImage) {
  LoopbackServer server;
  const Ref<Image> image = Build("{name: Picture, WWWHandler: {}, Image: {}}")->Get<Image>();
  server.Reply(200, Bitmap::Blank(3, 2).EncodePng());
  // The refused answer carries a valid picture of another size, so using it despite the 404 would
  // change the size checked below.
  server.Reply(404, Bitmap::Blank(9, 9).EncodePng());
  server.Reply(200, "no picture");
  for (size_t sent = 1; sent <= 3; ++sent) {
    WWWHandler::_this->LoadUrlToImage(server.Url(), image);
    ASSERT_TRUE(Await([&] { return server.requests().size() == sent; }));
    // From the second round on the sprite is already set, so waiting for it alone would end at
    // once. This later request, to an address where no answer is expected, gives the earlier
    // answer time to be handled before the size is checked.
    const auto later = platform().http->Send(HttpRequest::Get("http://127.0.0.1:1/"));
    ASSERT_TRUE(Await([&] { return later->done && image->sprite; }));
    EXPECT_EQ(image->sprite->size, Vec2(3, 2));
  }
}

TEST_F(DeveloperToolsTest, DormantServicesKeepTheirFormats) {
  LoopbackServer server;
  Build("{name: Dormant, RattingAnalytics: {}, IOSGameCenter: {}, IOSIcloud: {}}");
  RattingAnalytics::instance->URL = server.Url();
  RattingAnalytics::instance->SendRattingAnalytics("u", "f", "5", "a&b c");
  ASSERT_TRUE(Await([&] { return !server.requests().empty(); }));
  // The values are form-encoded, so "a&b c" becomes "a%26b+c"; a bare ampersand would start a new
  // field.
  EXPECT_EQ(server.requests()[0].body,
            "entry.2031089900=u&entry.1666076953=f&entry.1382221148=5&entry.486491834=a%26b+c");

  RecordedEvents events;
  EngineAnalyticsTavikHelper::AnalyticUserOpenBonusBox(7);
  EngineAnalyticsTavikHelper::ANALYTIC_ANDROID_USER_PLAYING_CHARACTER("哪吒", 2);
  EXPECT_EQ(
      events.Take(),
      (std::vector<std::string>{
          R"(User_Open_Bonus_Box {"ID Bonus Box: ":"7","ID Bonus Box Test: ":"TEST"})",
          R"(Android_User_Playing_Character {"Playing Character: ":"Name: 哪吒, Skin ID: 2"})"}));

  struct SignedIn : SocialService {
    bool IsLocalUserAuthenticated() const override { return true; }
    // Answers within the call, so the loop below needs no frames in between.
    void ReportProgress(const std::string&, double, Answer answer) override { answer(true); }
  };
  IOSGameCenter& centre = *IOSGameCenter::_this;
  EXPECT_FALSE(centre.IsAuthenticated());
  centre.service = std::make_unique<SignedIn>();
  std::vector<bool> answers;
  // The first report answers false even though the service has a user signed in, but leaves the
  // centre authenticated; the second then succeeds.
  for (int i = 0; i < 2; ++i) {
    centre.ReportAchivement("a", 1, 50,
                            [&](bool success, auto&&...) { answers.push_back(success); });
    EXPECT_TRUE(centre.IsAuthenticated());
  }
  EXPECT_EQ(answers, (std::vector{false, true}));
}

}  // namespace
}  // namespace lumora
