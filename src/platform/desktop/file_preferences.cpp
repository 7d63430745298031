#include "platform/desktop/file_preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace lumora {

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = file_.empty() ? std::nullopt : ReadFile(file_);
  if (!text) return;
  try {
    values_ = nlohmann::json::parse(*text).get<std::map<std::string, int>>();
  } catch (const nlohmann::json::exception&) {
    log::Warn("{} is damaged: starting with no preferences", file_.string());
  }
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void FilePreferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  if (!file_.empty() && !WriteFile(file_, nlohmann::json(values_).dump())) {
    log::Warn("Cannot write {}", file_.string());
  }
}

}  // namespace lumora
