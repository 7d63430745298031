// The optional settings of a deployment: endpoints, ids, tokens and remote tuning values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace lumora {

class Settings {
 public:
  // Nothing is set.
  Settings() = default;
  explicit Settings(Json values) : values_(std::move(values)) {}
  // No file means no settings. So does a malformed one, after an error line that says why.
  static Settings Load(const std::filesystem::path& file);

  // A key names a member, or with "group.key" a member of a member. A value of the wrong type gets
  // an error line and counts as not set. Values are never logged: some are secrets.
  std::string String(std::string_view key, std::string_view fallback = {}) const;
  int Int(std::string_view key, int fallback = 0) const;
  bool Bool(std::string_view key, bool fallback = false) const;
  std::optional<double> Number(std::string_view key) const;

 private:
  template <class T>
  std::optional<T> Read(std::string_view key) const;

  Json values_;
};

}  // namespace lumora
