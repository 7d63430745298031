// Tuning values that whoever runs the game can change without a new build.
#pragma once

#include <optional>
#include <string>

namespace lumora {

class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  // The served value, or nothing when there is none.
  virtual std::optional<double> Find(const std::string& key) const = 0;

  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
};

}  // namespace lumora
