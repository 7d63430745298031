/*
 * Encrypts and decrypts text through one OpenSSL routine, Crypt, whose flag picks the direction.
 * EncryptText runs it and then encodes the bytes as Base64; DecryptText decodes first and then
 * runs it the other way. Failure to encrypt throws Fault, while failure to decrypt gives nothing.
 */
#include "platform/text_cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/base/log.h"

namespace lumora {
namespace {

const unsigned char* In(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Crypt(std::string_view input, std::string_view password, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // MD5 fills the first 16 bytes, which is exactly the key length of two-key Triple-DES; the
  // cipher does not read the rest.
  unsigned char key[EVP_MAX_MD_SIZE];
  // Padding can add a whole block: 8 bytes of text become 16 bytes of output.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, 0);
  int head = 0, tail = 0;
  // The steps depend on each other and stop at the first failure. When decrypting, the final one
  // rejects an incomplete last block or malformed padding.
  if (!context || !EVP_Digest(password.data(), password.size(), key, nullptr, EVP_md5(), nullptr) ||
      !EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key, nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &head, In(input), input.size()) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + head, &tail)) {
    return std::nullopt;
  }
  output.resize(head + tail);
  return output;
}

}  // namespace

std::string EncryptText(std::string_view text, std::string_view password) {
  const std::optional<std::string> bytes = Crypt(text, password, true);
  if (!bytes) throw Fault("The text cipher is not available");
  // Base64 takes 4 characters for every 3 bytes, and the encoder adds a terminating zero. Padding
  // makes the cipher text at least 8 bytes long, which needs 13 characters, and doubling gives 16.
  std::string base64(2 * bytes->size(), 0);
  base64.resize(EVP_EncodeBlock(Out(base64), In(*bytes), bytes->size()));
  return base64;
}

std::optional<std::string> DecryptText(std::string_view base64, std::string_view password) {
  std::string bytes(base64.size(), 0);
  const int decoded = EVP_DecodeBlock(Out(bytes), In(base64), base64.size());
  // Empty input decodes to 0 bytes and is refused too: even an empty text encrypts to one full
  // block.
  if (decoded <= 0) return std::nullopt;
  // The decoder gives a zero byte for each padding character.
  bytes.resize(decoded - base64.ends_with('=') - base64.ends_with("=="));
  return Crypt(bytes, password, false);
}

}  // namespace lumora
