// The facade for the preloaded video: starts the first load, shows it, or waits a while for one.
#pragma once

#include <functional>

#include "services/ads/platform_ads_controller.h"

namespace lumora {

class AdsManagerController : public Behaviour {
 public:
  using Action = PlatformAdsController::Action;
  using ValidatedAction = PlatformAdsController::ValidatedAction;

  static inline Ref<AdsManagerController> Instance;

  void Describe(Fields& f) override;
  void Awake() override;

  void InitAds();
  bool HasVideoAds() const;
  bool IsCloseAds() const;
  void SetCloseAds();
  void ForceCloseAds();

  // Shows the preloaded video now, or runs `onFail`. Absent actions are skipped, here and below.
  void ShowRewardVideoAds(ValidatedAction onRewardVideoValidated, Action onFail);
  // Shows the preloaded video, or loads one and runs `AdsTimeOut` should that take too long.
  void LoadVideoAds(Action AdsTimeOut, ValidatedAction onRewardVideoValidated, Action onFail,
                    std::function<void(int)> OnRandAds = {},
                    std::function<void(int)> typeAdsShowing = {});

 private:
  Routine WatieLoadingAds(Action AdsTimeOut, ValidatedAction onRewardVideoValidated, Action onFail);

  Ref<PlatformAdsController> _adsController;
  float timeOut = 0;
};

}  // namespace lumora
