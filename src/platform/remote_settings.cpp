/*
 * Converts a served double to the caller's type. GetInt clamps first, since converting an
 * out-of-range double to int is undefined.
 */
#include "platform/remote_settings.h"

#include <algorithm>
#include <climits>

namespace lumora {

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
  return int(std::clamp<double>(Find(key).value_or(fallback), INT_MIN, INT_MAX));
}

float RemoteSettings::GetFloat(const std::string& key, float fallback) const {
  return float(Find(key).value_or(fallback));
}

}  // namespace lumora
