/*
 * Encrypts and decrypts whole strings in memory with AES-256 in CBC mode, through OpenSSL's EVP
 * interface. Both directions take the same path through Run, which checks the sizes, converts the
 * bytes and returns nothing when a step fails. Encrypt and Decrypt turn that into exceptions with
 * messages of their own.
 */
#include "platform/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform::Cipher {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key,
                               std::string_view iv) {
  if (key.size() != kKeySize || iv.size() != kBlockSize) {
    throw std::invalid_argument("the cipher takes a key of 32 bytes and a vector of 16");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || input.size() > INT_MAX - kBlockSize) return std::nullopt;

  // Padding, which OpenSSL adds by default, makes the encrypted text up to one block longer: 16
  // bytes of plain text become 32.
  std::string output(input.size() + kBlockSize, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  // The steps must run in this order, and the first that fails skips the rest. When decrypting,
  // the final one checks the padding.
  const bool done =
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                        static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), out + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  if (auto encrypted = Run(Direction::Encrypt, plain, key, iv)) return std::move(*encrypted);
  throw std::runtime_error("the data cannot be encrypted");
}

std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
  if (auto plain = Run(Direction::Decrypt, encrypted, key, iv)) return std::move(*plain);
  throw std::runtime_error("the data is damaged, or was encrypted with another key");
}

}  // namespace platform::Cipher
