/*
 * Reads the whole JSON object into a map once, at construction, and answers GetInt from that map
 * alone. SetInt changes the map first and then writes all of it back. Text that does not parse is
 * given up with a warning.
 */
#include "platform/desktop/file_preferences.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/safe_file.h"

namespace lumora {

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = file_.empty() ? std::nullopt : ReadFile(file_);
  if (!text) return;
  try {
    const Json all = Json::Parse(*text);
    for (const auto& [key, value] : all.members()) values_[key] = value.AsInt();
  } catch (const JsonError&) {
    log::Warn("{} is damaged: preferences are lost", file_.string());
  }
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void FilePreferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  if (file_.empty()) return;
  // The file is replaced as a whole, so the object is rebuilt from the full map. A failed write
  // leaves the new value in memory, and the next SetInt tries again.
  Json all = Json::Object();
  for (const auto& [name, number] : values_) all.Set(name, number);
  try {
    ReplaceFile(file_, all.Dump());
  } catch (const std::system_error& error) {
    log::Warn("Cannot write {}: {}", file_.string(), error.what());
  }
}

}  // namespace lumora
