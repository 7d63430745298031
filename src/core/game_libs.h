// Showing and hiding an object that may be missing, and a light cipher for texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "platform/text_cipher.h"

namespace lumora::GameLibs {

inline void SetSafeActive(Object* obj, bool value) {
  if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

inline std::string Encrypt(std::string_view input, std::string_view password) {
  return EncryptText(input, password);
}

inline std::optional<std::string> Decrypt(std::string_view input, std::string_view password) {
  return DecryptText(input, password);
}

}  // namespace lumora::GameLibs
