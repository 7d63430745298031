/*
 * Offers the preloaded rewarded video to the rest of the game through one lasting instance,
 * leaving the work to _adsController. LoadVideoAds shows a ready video at once and otherwise
 * starts WatieLoadingAds, which requests a load and looks for the result frame by frame. Both ways
 * end in ShowRewardVideoAds, where Attempt turns a thrown fault into a call of `onFail`.
 */
#include "services/ads/ads_manager_controller.h"

#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lumora {
namespace {

constexpr float kLoadWaitSeconds = 10;

// Answers whether `work` ran without a fault; one is logged after `prefix`.
bool Attempt(std::string_view prefix, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& fault) {
    log::Error("{}{}", prefix, fault.what());
    return false;
  }
}

}  // namespace

LUMORA_COMPONENT(AdsManagerController);

void AdsManagerController::Describe(Fields& f) { f("_adsController", _adsController); }

void AdsManagerController::Awake() {
  // A later copy removes its whole object, so the first one stays in charge across scenes.
  if (Instance) return Destroy(object());
  Instance = this;
  KeepAlive(object());
}

void AdsManagerController::InitAds() {
  Attempt("Init Ads Error:", [this] { _adsController->Initialize(); });
}

bool AdsManagerController::HasVideoAds() const { return _adsController->IsRewardVideoReady(); }

bool AdsManagerController::IsCloseAds() const { return PlatformAdsController::IsCloseAds(); }

// Lowers the flag that is raised when a video closes, so that IsCloseAds tells about the coming
// video.
void AdsManagerController::SetCloseAds() { PlatformAdsController::SetClose(false); }

void AdsManagerController::ForceCloseAds() {
  log::Info("Adsmanager controler: Force close reward ads");
}

void AdsManagerController::ShowRewardVideoAds(ValidatedAction onRewardVideoValidated,
                                              Action onFail) {
  // Kept outside the lambda because two outcomes lead to `onFail`: no video was ready, or
  // something threw. If a video is ready but another is under way, the controller answers the
  // validated action with false instead.
  bool ready = false;
  const bool sound = Attempt("ShowRewardVideoAds Error:", [&] {
    ready = HasVideoAds();
    log::Info("<>==### Ads IsHasRewardVideo: {}", ready ? "True" : "False");
    if (!ready) return;
    log::Info("<>==### Ads ShowRewardVideoAds: ");
    _adsController->ShowRewardVideo(std::move(onRewardVideoValidated));
  });
  if (!(ready && sound) && onFail) onFail();
}

void AdsManagerController::LoadVideoAds(Action AdsTimeOut, ValidatedAction onRewardVideoValidated,
                                        Action onFail, std::function<void(int)>,
                                        std::function<void(int)>) {
  SetCloseAds();
  if (HasVideoAds()) return ShowRewardVideoAds(onRewardVideoValidated, onFail);
  // A member, so it still holds the sum of the previous wait.
  timeOut = 0;
  if (onFail && !platform().device->IsNetworkReachable()) return onFail();
  StartRoutine(WatieLoadingAds(AdsTimeOut, onRewardVideoValidated, onFail));
}

Routine AdsManagerController::WatieLoadingAds(Action AdsTimeOut,
                                              ValidatedAction onRewardVideoValidated,
                                              Action onFail) {
  _adsController->LoadAdsVideoReward();
  while (!HasVideoAds()) {
    // Adds up frame times: at 0.05 seconds a frame, the wait ends after about 200 frames.
    timeOut += Time::delta();
    if (timeOut >= kLoadWaitSeconds) {
      if (AdsTimeOut) AdsTimeOut();
      co_return;
    }
    co_await NextFrame();
  }
  ShowRewardVideoAds(onRewardVideoValidated, onFail);
}

}  // namespace lumora
