// The controller's start-up and its rewarded videos.
#include "services/ads/platform_ads_controller.h"

#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/config/config_const.h"
#include "engine/scene/scene.h"
#include "platform/game_sdk.h"
#include "platform/platform.h"
#include "platform/rewarded_video.h"
#include "platform/settings.h"
#include "services/analytics/report_manager.h"
#include "services/audio/sound_back_ground_manager.h"

namespace lumora {
namespace {

constexpr char kAppName[] = "APP测试媒体";
// Stands in for the position in OnVideoError's report, as a Request does not carry the offer's
// position.
constexpr char kUnknownPosition[] = "无法确定";

// A fault in a screen's action must not cut short the steps that follow it.
void Run(const PlatformAdsController::Action& action) {
  if (action) Guarded(action);
}

}  // namespace

class PlatformAdsController::SdkAppDownloadCallback : public AppDownloadListener {
  void OnDownloadActive(const Download&) override { log::Info("OnDownloadActive"); }
  void OnDownloadPaused(const Download&) override { log::Info("OnDownloadPaused"); }
  void OnDownloadFailed(const Download&) override { log::Info("OnDownloadFailed"); }
  void OnDownloadFinished(const Download&) override { log::Info("OnDownloadFinished"); }
  void OnInstalled(const Download&) override { log::Info("OnInstalled"); }
};

// The actions of one request, and whose request it was.
struct PlatformAdsController::Request {
  Ref<PlatformAdsController> adsController;
  // Also tells the two kinds of request apart: when it is empty, the request is a preload.
  Action onComplete;
  Action onShowAdjust;
  Action onError;
  Action onClose;
};

// Follows one video from show to close, with its own copy of the request. A video ends in
// OnAdClose or OnVideoError, and both call Finish, which frees the controller for the next one.
class PlatformAdsController::SdkRewardAdInteractionCallback : public VideoShowListener {
 public:
  explicit SdkRewardAdInteractionCallback(Request request) : request(std::move(request)) {}

 private:
  void OnAdShow() override {
    // Undone in OnVideoComplete, and again in Finish for a video that ends before it is complete.
    SoundBackGroundManager::Instance().PauseBackGroundMusic();
    Run(request.onShowAdjust);
    log::Info("rewardVideoAd show");
  }

  void OnVideoComplete() override {
    log::Info("rewardVideoAd complete");
    // Emptied as it is taken, so a repeated completion event does not reward the player twice.
    Run(std::exchange(request.onComplete, {}));
    SoundBackGroundManager::Instance().UnPauseBackGroundMusic();
  }

  void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override {
    log::Info("verify:{} amount:{} name:{}", rewardVerify, rewardAmount, rewardName);
    // Only noted here; AnswerValidation passes it on at the end. If no verification arrives before
    // the close, the answer is false.
    isVerfied = rewardVerify;
  }

  void OnAdClose() override {
    Finish();
    // Raised before onClose runs, so that an action asking IsCloseAds already gets true.
    _isCloseAds = true;
    Run(request.onClose);
    log::Info("rewardVideoAd close");
    AnswerValidation();
  }

  void OnVideoError() override {
    Finish();
    ReportManager::Instance().AdShowEnd(kUnknownPosition, kUnknownPosition, "fail");
    log::Info("rewardVideoAd error");
    AnswerValidation();
  }

  void OnAdVideoBarClick() override { log::Info("rewardVideoAd bar click"); }
  void OnSkippedVideo() override { log::Info("OnSkippedVideo"); }

  // Comes before the actions, which may well ask for the next video.
  void Finish() {
    request.adsController->rewardAd.reset();
    request.adsController->_videoInProgress = false;
    SoundBackGroundManager::Instance().UnPauseBackGroundMusic();
  }

  void AnswerValidation() const {
    // Set by ShowRewardVideo alone, so for a video that LoadRewardAd shows by itself there is
    // normally nothing to answer. Taking it out first means one answer per video and leaves room
    // for the action to start another.
    if (const ValidatedAction validated = std::exchange(_OnRewardVideoValidated, {})) {
      validated(0, isVerfied);
      log::Info("HandleRewardBasedVideoRewarded callback");
    }
  }

  Request request;
  bool isVerfied = false;
};

// Receives the outcome of one load and hands a copy of the request to the listener for the
// showing.
class PlatformAdsController::RewardVideoAdListener : public VideoLoadListener {
 public:
  explicit RewardVideoAdListener(Request request) : request(std::move(request)) {}

  void OnRewardVideoCached() const { log::Info("OnRewardVideoCached"); }

 private:
  bool IsPreload() const { return !request.onComplete; }

  void OnError(int code, const std::string& message) override {
    // Comes before onError, because LoadRewardAd would drop a retry made from that action. A
    // preload never raised the flag and must not lower it for a video that is under way.
    if (!IsPreload()) request.adsController->_videoInProgress = false;
    Run(request.onError);
    ReportManager::Instance().AdSend(fmt::format("ERRORCODE: {} MESSAGE: {}", code, message));
    log::Info("OnRewardError: {}", message);
    // The player did not ask for a preload, and is not troubled when one fails.
    if (!IsPreload()) UIPanelDialog::Notice("广告加载失败", "请检查网络连接设置");
  }

  void OnRewardVideoAdLoad(std::shared_ptr<RewardedVideo> ad) override {
    ReportManager::Instance().AdSend("200");
    ad->SetShowListener(std::make_shared<SdkRewardAdInteractionCallback>(request),
                        /*redPacketScene=*/false);
    ad->SetDownloadListener(std::make_shared<SdkAppDownloadCallback>());
    // Has to be stored before ShowRewardAd, which shows whatever rewardAd holds. A preload stops
    // here and waits for ShowRewardVideo.
    request.adsController->rewardAd = std::move(ad);
    if (!IsPreload()) request.adsController->ShowRewardAd();
  }

  Request request;
};

LUMORA_COMPONENT(PlatformAdsController);

void PlatformAdsController::Awake() {
  // The qualifier matters: a bare Destroy would find the member of that name, which disposes of
  // the video. Just this component goes, not its object.
  if (Instance) return lumora::Destroy(this);
  Instance = this;
  id = ConfigConst::Ad_id();
  KeepAlive(object());
}

void PlatformAdsController::OnStart() {
  const Settings& settings = *platform().settings;
  // The configured id from Awake is the fallback when the settings have no slot of their own.
  id = settings.Int("ads.videoSlotId", id);
  platform().sdk->Init({.appId = settings.String("ads.appId"),
                        .appName = kAppName,
                        .channel = settings.String("ads.channel"),
                        .debug = false,
                        .loginMode = SdkConfig::LoginMode::Silent});
  platform().sdk->RequestPermissions();
}

// A preload is pointless while a video is held, and a request to show one is dropped while another
// is under way. The two checks are separate, so a held preload does not stop a request with
// onComplete.
void PlatformAdsController::LoadRewardAd(Action onComplete, Action onShowAdjust, Action onError,
                                         Action onClose) {
  log::Info("LoadRewarAd");
  if (!onComplete && rewardAd) return log::Info("广告已经加载");
  if (onComplete && _videoInProgress) return log::Info("A video is already under way");
  // A held preload cannot serve a request to show: its listener was built with the preload's empty
  // actions, so onComplete would not run. It is given up and a new video loaded.
  rewardAd.reset();
  AdManager* adManager = platform().sdk->adManager();
  // Leaves before the flag is raised, so a later request is not blocked.
  if (!adManager) return Run(onError);

  // Raised before the load starts, so that a second request is dropped during loading too, and not
  // just while the video plays.
  if (onComplete) _videoInProgress = true;
  ReportManager::Instance().AdRequest();
  adManager->LoadRewardedVideo({.codeId = std::to_string(id),
                                .userId = "default user",
                                .rewardName = "default reward",
                                .rewardAmount = 0,
                                .extra = "default extra",
                                .width = 1080,
                                .height = 1920,
                                .orientation = VideoRequest::Orientation::Vertical},
                               std::make_shared<RewardVideoAdListener>(
                                   Request{this, std::move(onComplete), std::move(onShowAdjust),
                                           std::move(onError), std::move(onClose)}));
}

void PlatformAdsController::LoadAdsVideoReward() {
  log::Info("<>== PLATFORM START REWARD VIDEO LOAD ==<>");
  LoadRewardAd();
}

bool PlatformAdsController::IsRewardVideoReady() const {
  log::Info("Reward video ads {}Ready!", rewardAd ? "" : "not ");
  return rewardAd != nullptr;
}

// The caller gets an answer either way: at once with (0, false) if there is no video or one is
// under way, otherwise from the listener when the video ends.
void PlatformAdsController::ShowRewardVideo(ValidatedAction onRewardVideoValidated) {
  if (IsRewardVideoReady() && !_videoInProgress) {
    log::Info("<>== reward ads ready ==>");
    // Stored before the showing starts, since the listener looks for it there.
    _OnRewardVideoValidated = std::move(onRewardVideoValidated);
    ShowRewardAd();
  } else {
    log::Info("<>== reward ads not ready ==>");
    if (onRewardVideoValidated) onRewardVideoValidated(0, false);
  }
}

void PlatformAdsController::ShowRewardAd() {
  if (rewardAd) {
    // Raised before Show, as the listener's Finish is what lowers it again.
    _videoInProgress = true;
    rewardAd->Show();
  } else {
    log::Info("Reward video ads not init yet!");
  }
  // With no video held this starts a preload. While the one just shown is still held, LoadRewardAd
  // returns at its first check.
  LoadRewardAd();
}

void* PlatformAdsController::GetNativeAdManager() {
  // Asked for on first use and kept; as long as the SDK has none to give, each call asks again.
  if (!mNativeAdManager) mNativeAdManager = platform().sdk->nativeAdManager();
  return mNativeAdManager;
}

}  // namespace lumora
