// Looks and decor recognise objects by fragments of their names.
#pragma once

#include <string>

namespace lumora {

inline std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

}  // namespace lumora
