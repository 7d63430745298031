// A Linux desktop as the game's device.
#pragma once

#include "platform/device.h"

namespace lumora {

class DesktopDevice : public Device {
 public:
  DeviceFacts facts() const override;
  bool IsNetworkReachable() const override;
  void Vibrate() override {}  // There is nothing to shake.
  void OpenWebPage(const std::string& url) override;
};

}  // namespace lumora
