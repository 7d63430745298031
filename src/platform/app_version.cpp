/*
 * Hands out the LUMORA_VERSION string literal, which lasts the whole run.
 */
#include "platform/app_version.h"

namespace lumora {

std::string_view AppVersion() { return LUMORA_VERSION; }

}  // namespace lumora
