// Preferences kept as one JSON object in a file, which is written at every change.
#pragma once

#include <filesystem>
#include <map>

#include "platform/preferences.h"

namespace lumora {

// Without a file, the values last as long as the process.
class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(std::filesystem::path file = {});

  int GetInt(const std::string& key, int fallback) const override;
  void SetInt(const std::string& key, int value) override;

 private:
  std::filesystem::path file_;
  std::map<std::string, int> values_;
};

}  // namespace lumora
