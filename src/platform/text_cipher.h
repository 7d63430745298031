// Scrambles a text with a password: Triple-DES in ECB mode, keyed by the password's MD5 digest and
// carried as Base64. That deters a casual reader only. Never trust it with a secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

std::string EncryptText(std::string_view text, std::string_view password);
// Nothing when the input is not a cipher text made with this password.
std::optional<std::string> DecryptText(std::string_view base64, std::string_view password);

}  // namespace lumora
