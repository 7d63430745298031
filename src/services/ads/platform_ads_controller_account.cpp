// The controller's account services: login, real-name verification and the anti-addiction exit.
#include "core/ui/dialog/ui_panel_dialog.h"
#include "data/save/player_record.h"
#include "engine/scene/lifecycle.h"
#include "platform/game_sdk.h"
#include "platform/platform.h"
#include "services/ads/platform_ads_controller.h"

namespace lumora {

// Reaches the controller through the static Instance, so Awake must have run before a login is
// started. A failure is logged and leaves isLogin as it was.
class PlatformAdsController::SdkLoginCallback : public LoginListener {
  void OnSuc(const SdkUser&) override {
    Instance->isLogin = true;
    log::Info("Login Suc ");
  }
  void OnFail(const SdkResult& result) override {
    log::Info("Login Error : {}", result.errorMessage);
  }
};

// Success is written to the player's record, whatever the age answer. A failure leaves the record
// alone.
class PlatformAdsController::SdkRealNameVerifiedCallback : public RealNameListener {
  void OnSuc(bool /*isAdult*/) override {
    log::Info("On Suc RealName Verify");
    Player().SetIsRealVerfied(true);
  }
  void OnFail(const SdkResult& result) override {
    log::Info("RealNameVerified Error: {}", result.errorMessage);
  }
};

// First half of a chain: when the device reports no verified name, the controller goes on to ask
// the player through RealNameVerified, whose own listener records the success. Whether the player
// is an adult is logged and decides nothing.
class PlatformAdsController::DeviceRealNameVerifiedInfoCallback : public DeviceRealNameListener {
  void OnSuc(bool isRealNameVerified, bool isAdult) override {
    log::Info("get device Verified onSuc isRealNameVerified:{}---isAdult:{}", isRealNameVerified,
              isAdult);
    if (!isRealNameVerified) Instance->RealNameVerified();
  }
  void OnFail(const SdkResult& result) override {
    log::Info("get device Verified info OnFail:{},errmsg:{}", result.errorNumber,
              result.errorMessage);
    // The player is told of this failure, while failed logins and verifications are just logged.
    UIPanelDialog::Notice("获取实名信息失败", "获取实名信息失败：:" + result.errorMessage);
  }
};

class PlatformAdsController::SdkAntiAddictionGlobalCallback : public AntiAddictionListener {
  void onTriggerAntiAddiction(const AntiAddictionResult& result) override {
    log::Info("是否关闭应用：{},errno:{},errmsg:{}", result.exitApp, result.errorNumber,
              result.errorMessage);
    // The SDK also reports events that do not call for an exit; those end with the log line above.
    if (!result.exitApp) return;
    log::Info("Application.Quit()");
    Lifecycle::RequestQuit();
  }
};

// Returns without a result: isLogin turns true later, when the listener hears of success.
void PlatformAdsController::NormalLogin() {
  platform().sdk->Login(std::make_shared<SdkLoginCallback>());
}

void PlatformAdsController::RealNameVerified() {
  platform().sdk->VerifyRealName(std::make_shared<SdkRealNameVerifiedCallback>());
}

void PlatformAdsController::GetDeviceRealNameVerifiedInfo() {
  platform().sdk->QueryDeviceRealName(std::make_shared<DeviceRealNameVerifiedInfoCallback>());
}

void PlatformAdsController::SetAntiAddictionGlobalCallback() {
  platform().sdk->SetAntiAddictionListener(std::make_shared<SdkAntiAddictionGlobalCallback>());
}

}  // namespace lumora
