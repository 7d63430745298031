// The store's ad and account services. Listeners are called on the main thread, on a later frame.
#pragma once

#include <memory>
#include <string>

namespace lumora {

class AdManager;

struct SdkConfig {
  enum class LoginMode { Silent, Interactive };

  std::string appId;  // a secret of the deployment: never log it
  std::string appName;
  std::string channel;
  bool debug = false;
  LoginMode loginMode = LoginMode::Silent;
};

struct SdkResult {
  int errorNumber = 0;
  std::string errorMessage;
};

struct AntiAddictionResult : SdkResult {
  bool exitApp = false;
};

struct SdkUser {
  std::string id;
};

// Hears the outcome of one account request.
template <class... Answer>
class SdkListener {
 public:
  virtual ~SdkListener() = default;

  virtual void OnSuc(Answer... answer) = 0;
  virtual void OnFail(const SdkResult& result) = 0;
};

using LoginListener = SdkListener<const SdkUser&>;
using RealNameListener = SdkListener<bool /*isAdult*/>;
using DeviceRealNameListener = SdkListener<bool /*isRealNameVerified*/, bool /*isAdult*/>;

class AntiAddictionListener {
 public:
  virtual ~AntiAddictionListener() = default;

  virtual void onTriggerAntiAddiction(const AntiAddictionResult& result) = 0;
};

class GameSdk {
 public:
  virtual ~GameSdk() = default;

  virtual void Init(const SdkConfig& config) = 0;
  virtual void RequestPermissions() = 0;
  virtual void Update(float /*realSeconds*/) {}

  // Null when no ad service is available.
  virtual AdManager* adManager() = 0;
  // The operating system's own object behind the ad manager, where there is one.
  virtual void* nativeAdManager() = 0;

  virtual void Login(std::shared_ptr<LoginListener> listener) = 0;
  virtual void VerifyRealName(std::shared_ptr<RealNameListener> listener) = 0;
  virtual void QueryDeviceRealName(std::shared_ptr<DeviceRealNameListener> listener) = 0;
  virtual void SetAntiAddictionListener(std::shared_ptr<AntiAddictionListener> listener) = 0;

  virtual std::string deviceId() const = 0;
  virtual std::string userId() const = 0;
  virtual std::string ssid() const = 0;
};

}  // namespace lumora
