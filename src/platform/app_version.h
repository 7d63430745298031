// The version of the installed application.
#pragma once

#include <string_view>

namespace lumora {

std::string_view AppVersion();

}  // namespace lumora
