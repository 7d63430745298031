// Stands in for a store's SDK. No ad network or identity service is connected: the videos are a
// page of our own, and the account requests succeed without asking the player anything.
#pragma once

#include "platform/desktop/local_ad_manager.h"
#include "platform/game_sdk.h"
#include "platform/pending_answers.h"

namespace lumora {

class LocalSdk : public GameSdk {
 public:
  explicit LocalSdk(VideoEnding ending) : ads_(ending) {}

  void Init(const SdkConfig&) override {}
  void RequestPermissions() override {}
  void Update(float realSeconds) override;

  LocalAdManager* adManager() override { return &ads_; }
  void* nativeAdManager() override { return nullptr; }

  void Login(std::shared_ptr<LoginListener> listener) override;
  void VerifyRealName(std::shared_ptr<RealNameListener> listener) override;
  void QueryDeviceRealName(std::shared_ptr<DeviceRealNameListener> listener) override;
  void SetAntiAddictionListener(std::shared_ptr<AntiAddictionListener> listener) override;

  // Nothing here identifies the player or the machine.
  std::string deviceId() const override { return "local"; }
  std::string userId() const override { return "local"; }
  std::string ssid() const override { return "local"; }

  // Sends the notice that a play-time service would. The stand-in itself sets no limit.
  void TriggerAntiAddiction(const AntiAddictionResult& result);

 private:
  LocalAdManager ads_;
  PendingAnswers answers_;
  std::shared_ptr<AntiAddictionListener> antiAddiction_;
  bool verified_ = false;
};

}  // namespace lumora
