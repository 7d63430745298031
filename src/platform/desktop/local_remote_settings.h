// Remote settings with no server behind them: the group "remote" of the deployment's settings.
#pragma once

#include "platform/remote_settings.h"
#include "platform/settings.h"

namespace lumora {

class LocalRemoteSettings : public RemoteSettings {
 public:
  explicit LocalRemoteSettings(Settings settings = {}) : settings_(std::move(settings)) {}

  std::optional<double> Find(const std::string& key) const override {
    return settings_.Number("remote." + key);
  }

 private:
  Settings settings_;
};

}  // namespace lumora
