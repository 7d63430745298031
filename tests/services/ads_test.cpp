/*
 * Runs rewarded videos, login and the play-time limit through the ads controller and the facade
 * over it, against a local SDK whose videos end as the test chooses. Simulated time moves in Pass,
 * which updates the platform and then runs a frame. Callbacks append a word to steps, so comparing
 * that one string checks order and count together. A test that needs another SDK replaces the one
 * from SetUp before it asks for a video.
 */
#include "engine/audio/audio.h"
#include "engine/scene/lifecycle.h"
#include "platform/desktop/local_sdk.h"
#include "platform/unattended.h"
#include "services/ads/ads_manager_controller.h"
#include "services/ads/video_offer.h"
#include "services/audio/sound_back_ground_manager.h"
#include "support/recording_services.h"
#include "support/save_test.h"

namespace lumora {
namespace {

const VideoOffer kOffer{"复活", "关卡复活", 2};

// A store that plays each video to its end and then refuses the reward, or that has no videos.
class GrudgingSdk : public LocalSdk {
 public:
  GrudgingSdk() : LocalSdk(VideoEnding::Complete) {}
  LocalAdManager* adManager() override { return hasVideos ? &ads_ : nullptr; }

  bool hasVideos = true;

 private:
  struct RefusedVideo : RewardedVideo {
    void SetShowListener(std::shared_ptr<VideoShowListener> to, bool) override { listener = to; }
    void SetDownloadListener(std::shared_ptr<AppDownloadListener>) override {}
    void Show() override {
      // The lambda holds its own copy of the shared pointer, so the listener outlives the video
      // object if that is released before the calls are made.
      CallAfterReal(nullptr, 0, [to = listener] {
        to->OnVideoComplete();
        // Completion is reported first and the refusal second, so a caller that treats a completed
        // video as a granted reward would be caught.
        to->OnRewardVerify(false, 0, "");
        to->OnAdClose();
      });
    }
    std::shared_ptr<VideoShowListener> listener;
  };
  struct Ads : LocalAdManager {
    using LocalAdManager::LocalAdManager;
    // Answers inside the call itself, so a caller must be ready for the loaded video before
    // LoadRewardedVideo returns.
    void LoadRewardedVideo(const VideoRequest&, std::shared_ptr<VideoLoadListener> to) override {
      to->OnRewardVideoAdLoad(std::make_shared<RefusedVideo>());
    }
  } ads_{VideoEnding::Complete};
};

class AdsTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    platform().sdk = std::make_unique<LocalSdk>(VideoEnding::Complete);
    Build("{PlatformAdsController: {}, AdsManagerController: {_adsController: .}}");
    audio::LoadBank("Music");
    // Music has to be playing before a video starts, or its state afterwards would prove nothing.
    audio::Post("Music_Play");
    Pass(0.1);
  }

  // The cast is unchecked: whatever a test puts in platform().sdk must derive from LocalSdk, as
  // GrudgingSdk does.
  static LocalSdk& sdk() { return static_cast<LocalSdk&>(*platform().sdk); }
  static PlatformAdsController& front() { return *PlatformAdsController::Instance; }
  static AdsManagerController& facade() { return *AdsManagerController::Instance; }
  static void Pass(double seconds) {
    // Time is rounded up to whole frames: Pass(kFrame) runs one frame, and Pass(0) runs none.
    for (double passed = 0; passed < seconds; passed += kFrame) {
      platform().Update(kFrame);
      RunFrames(1);
    }
  }

  std::function<void()> Note(std::string step) {
    return [this, step] { steps += step + " "; };
  }
  PlatformAdsController::ValidatedAction NoteVerdict() {
    return [this](float, bool verified) { steps += verified ? "verified " : "unverified "; };
  }
  void Request() {
    front().LoadRewardAd(Note("complete"), Note("show"), Note("error"), Note("close"));
  }

  RecordedAudio heard;
  RecordedEvents events;
  std::string steps;
};

TEST_F(AdsTest, AnswersLaterAndLeavesTheMusicAsTheSwitchHasIt) {
  // With game time stopped, the answers must still arrive, so a video cannot hang because the game
  // is paused.
  Time::SetScale(0);
  for (const auto& [ending, expected] : {std::pair{VideoEnding::Complete, "show complete close "},
                                         {VideoEnding::Close, "show close "}}) {
    for (const bool musicOn : {true, false}) {
      Player().isMusicOn = musicOn;
      SoundBackGroundManager::Instance().SetMusicStatus(musicOn);
      sdk().adManager()->ending = ending;
      Request();
      // Nothing may be called from within the request; the first word appears once time has
      // passed.
      EXPECT_EQ(steps, "");
      Pass(1);
      // Emptying the log here lets the next combination start from nothing.
      EXPECT_EQ(std::exchange(steps, ""), expected);
      EXPECT_EQ(!heard.Music().empty(), musicOn) << expected;
    }
  }
}

TEST_F(AdsTest, TapsDuringAVideoGrantOnce) {
  facade().InitAds();
  for (int frame = 0; frame < 3; ++frame) {
    Request();
    Pass(kFrame);
  }
  // This request comes while the first video is showing. It is answered as unverified and does not
  // start a second video, which is why show and complete each appear once for four requests.
  facade().ShowRewardVideoAds(NoteVerdict(), Note("fail"));
  Pass(1);
  EXPECT_EQ(steps, "show unverified complete close ");
}

TEST_F(AdsTest, AnOfferReportsEachStepOnce) {
  kOffer.Accept({.onComplete = Note("grant")});
  Pass(1);
  std::string names;
  // An event is recorded as its name, a space and a JSON object. Cutting at the brace keeps the
  // space, which then separates the names.
  for (const std::string& event : events.Take()) names += event.substr(0, event.find('{'));
  EXPECT_EQ(names, "gt_ad_button_click gt_ad_request gt_ad_send gt_ad_show gt_ad_show_end ");
  EXPECT_EQ(steps, "grant ");
}

TEST_F(AdsTest, NeitherAPlaybackErrorNorAFaultyRewardBlocksTheNextVideo) {
  Request();
  Pass(kFrame);
  // The ending is switched before the video has shown, so the playback error replaces the whole
  // sequence: none of the four callbacks runs, and the failure is visible in the last event alone.
  sdk().adManager()->ending = VideoEnding::Fail;
  Pass(1);
  EXPECT_EQ(steps, "");
  EXPECT_NE(events.Take().back().find(R"("result":"fail")"), std::string::npos);

  sdk().adManager()->ending = VideoEnding::Complete;
  // The reward throws, which must be logged as one error and still let onClose run. That callback
  // requests the next video, whose full sequence is what steps holds.
  kOffer.Play(
      {.onComplete = [] { throw Fault("no such reward"); }, .onClose = [this] { Request(); }});
  Pass(1);
  ExpectErrors(1);
  EXPECT_EQ(steps, "show complete close ");
}

TEST_F(AdsTest, ARefusedRewardIsNotVerifiedAndNoAdManagerIsAnError) {
  platform().sdk = std::make_unique<GrudgingSdk>();
  facade().LoadVideoAds(Note("timeout"), NoteVerdict(), Note("fail"));
  Pass(1);
  // Without an ad manager the error is reported before Request returns, as no time passes before
  // the check. The controller must also be free again afterwards.
  static_cast<GrudgingSdk&>(sdk()).hasVideos = false;
  Request();
  EXPECT_EQ(steps, "unverified error ");
  EXPECT_FALSE(front().IsVideoInProgress());
}

TEST_F(AdsTest, TheFacadeShowsWaitsOrGivesUp) {
  const auto load = [this](VideoEnding ending, double seconds) {
    sdk().adManager()->ending = ending;
    facade().LoadVideoAds(Note("timeout"), NoteVerdict(), Note("fail"));
    Pass(seconds);
    return std::exchange(steps, "");
  };
  EXPECT_EQ(load(VideoEnding::Complete, 1), "verified ");
  EXPECT_EQ(load(VideoEnding::Close, 1), "unverified ");
  // A playback failure is not passed on as such: the facade stays silent for 9.8 seconds and
  // reports a timeout within the next 0.3, so its limit lies near ten seconds.
  EXPECT_EQ(load(VideoEnding::Fail, 9.8), "");
  Pass(0.3);
  EXPECT_EQ(std::exchange(steps, ""), "timeout ");

  bool& reachable = static_cast<UnattendedDevice&>(*platform().device).reachable;
  reachable = false;
  // Zero seconds run no frame, so the failure must come from inside the call when the network is
  // unreachable.
  EXPECT_EQ(load(VideoEnding::Complete, 0), "fail ");
  reachable = true;

  sdk().adManager()->ending = VideoEnding::Fail;
  // Calling an empty std::function throws, so the facade has to check each callback. Eleven
  // seconds reach past the time limit as well.
  facade().ShowRewardVideoAds({}, {});
  facade().LoadVideoAds({}, {}, {});
  Pass(11);
}

TEST_F(AdsTest, AccountServices) {
  front().NormalLogin();
  EXPECT_FALSE(front().isLogin);
  Pass(0.1);
  EXPECT_TRUE(front().isLogin);
  EXPECT_FALSE(Player().isRealVerfied());
  front().GetDeviceRealNameVerifiedInfo();
  Pass(0.1);
  EXPECT_TRUE(Player().isRealVerfied());

  front().SetAntiAddictionGlobalCallback();
  // The case that must not quit goes first, while no quit has been requested yet.
  for (const bool exitApp : {false, true}) {
    sdk().TriggerAntiAddiction({{}, exitApp});
    Pass(0.1);
    EXPECT_EQ(Lifecycle::quitRequested(), exitApp);
  }
}

}  // namespace
}  // namespace lumora
