/*
 * Loads one JSON object from a file and answers typed look-ups in it. Load turns an absent or
 * malformed file into empty settings. The getters share the Read template, which finds and
 * converts a value and yields nothing when the conversion fails. They then put the caller's
 * fallback in its place, except Number, which hands the optional on.
 */
#include "platform/settings.h"

#include "engine/base/files.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"

namespace lumora {

Settings Settings::Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  try {
    const std::optional<std::string> text = ReadFile(file);
    // Thrown so that an unreadable file shares the handler below with malformed JSON: one error
    // line, then the defaults.
    if (!text) throw JsonError("the file cannot be read");
    Json values = Json::Parse(*text);
    if (!values.IsObject()) throw JsonError("it must hold one JSON object");
    return Settings(std::move(values));
  } catch (const JsonError& problem) {
    log::Error("Ignoring {} and using the defaults: {}", file.string(), problem.what());
    return {};
  }
}

template <class T>
std::optional<T> Settings::Read(std::string_view key) const {
  const size_t dot = key.find('.');
  // Only the first dot splits the key, so "a.b.c" means the member "b.c" of the member "a".
  const Json& json =
      dot == key.npos ? values_[key] : values_[key.substr(0, dot)][key.substr(dot + 1)];
  try {
    std::optional<T> value;
    FromJson(json, value);
    return value;
  } catch (const JsonError& problem) {
    log::Error("Ignoring the setting \"{}\": {}", key, problem.what());
    return std::nullopt;
  }
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
  return Read<std::string>(key).value_or(std::string(fallback));
}

int Settings::Int(std::string_view key, int fallback) const {
  return Read<int>(key).value_or(fallback);
}

bool Settings::Bool(std::string_view key, bool fallback) const {
  return Read<bool>(key).value_or(fallback);
}

std::optional<double> Settings::Number(std::string_view key) const { return Read<double>(key); }

}  // namespace lumora
