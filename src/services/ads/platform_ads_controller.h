// The game's front to the store's SDK: rewarded videos, login, real-name verification and the
// anti-addiction exit. Screens offer videos through VideoOffer, which reports the steps as well.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/behaviour.h"

namespace lumora {

class RewardedVideo;

class PlatformAdsController : public Behaviour {
 public:
  using Action = std::function<void()>;
  // Receives (0, whether the reward was verified) when the video closes.
  using ValidatedAction = std::function<void(float, bool)>;

  static inline Ref<PlatformAdsController> Instance;
  // The rewarded-video slot.
  static inline int id = 0;

  void Awake() override;
  void OnStart() override;

  // Loads a video and, when `onComplete` is given, shows it at once; without, it is a preload.
  // `onClose` runs whether or not the video was watched. While one video is being loaded for
  // showing, or shown, a further request is dropped and none of its actions runs.
  void LoadRewardAd(Action onComplete = {}, Action onShowAdjust = {}, Action onError = {},
                    Action onClose = {});
  // True from a request to show a video until that video has failed or closed.
  bool IsVideoInProgress() const { return _videoInProgress; }

  // The preloaded video.
  void Initialize() { LoadAdsVideoReward(); }
  void InitReward() { LoadAdsVideoReward(); }
  void LoadAdsVideoReward();
  bool IsRewardVideoReady() const;
  void ShowRewardVideo(ValidatedAction onRewardVideoValidated);
  void ShowRewardAd();
  void ShowAdsTimeOut() {}
  void Destroy() { DisposeAds(); }
  void DisposeAds() { rewardAd.reset(); }
  static void SetClose(bool value) { _isCloseAds = value; }
  static bool IsCloseAds() { return _isCloseAds; }
  void* GetNativeAdManager();

  // The player's account.
  void NormalLogin();
  void RealNameVerified();
  void GetDeviceRealNameVerifiedInfo();
  void SetAntiAddictionGlobalCallback();

  bool isLogin = false;

 private:
  struct Request;
  class RewardVideoAdListener;
  class SdkRewardAdInteractionCallback;
  class SdkAppDownloadCallback;
  class SdkLoginCallback;
  class SdkRealNameVerifiedCallback;
  class DeviceRealNameVerifiedInfoCallback;
  class SdkAntiAddictionGlobalCallback;

  static inline bool _isCloseAds = false;
  static inline ValidatedAction _OnRewardVideoValidated;

  std::shared_ptr<RewardedVideo> rewardAd;
  bool _videoInProgress = false;
  void* mNativeAdManager = nullptr;
};

}  // namespace lumora
