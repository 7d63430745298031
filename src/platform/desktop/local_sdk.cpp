/*
 * Queues the answers to account requests, so that a listener hears its answer in an Update and not
 * inside its own call. The real-name state is shared: once a VerifyRealName answer is delivered,
 * queries report a verified adult.
 */
#include "platform/desktop/local_sdk.h"

namespace lumora {

void LocalSdk::Update(float realSeconds) {
  answers_.Deliver();
  ads_.Update(realSeconds);
}

void LocalSdk::Login(std::shared_ptr<LoginListener> listener) {
  answers_.Add([this, listener] { listener->OnSuc({userId()}); });
}

void LocalSdk::VerifyRealName(std::shared_ptr<RealNameListener> listener) {
  answers_.Add([this, listener] {
    verified_ = true;
    listener->OnSuc(/*isAdult=*/true);
  });
}

void LocalSdk::QueryDeviceRealName(std::shared_ptr<DeviceRealNameListener> listener) {
  // Read on delivery, so a query queued behind VerifyRealName in the same frame already sees true.
  answers_.Add([this, listener] { listener->OnSuc(verified_, /*isAdult=*/verified_); });
}

void LocalSdk::SetAntiAddictionListener(std::shared_ptr<AntiAddictionListener> listener) {
  antiAddiction_ = std::move(listener);
}

void LocalSdk::TriggerAntiAddiction(const AntiAddictionResult& result) {
  answers_.Add([this, result] {
    // Looked up on delivery: a listener set after the trigger still hears it.
    if (antiAddiction_) antiAddiction_->onTriggerAntiAddiction(result);
  });
}

}  // namespace lumora
