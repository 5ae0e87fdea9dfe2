/*
 * Encrypts texts and decrypts them again, in two layers. Encrypt and Decrypt reduce the password
 * to ASCII, add the shared vector and log failures; the two functions below them check their
 * arguments and call the platform's cipher. On failure Encrypt returns nothing, while Decrypt
 * throws.
 */
#include "core/Saves/Rijndael.h"

#include <stdexcept>

#include "core/Saves/CipherSettings.h"
#include "core/Trace.h"
#include "engine/base/Utf8.h"
#include "platform/Cipher.h"

namespace game::Rijndael {
namespace {

// Gives one byte for each character, so that a length checked in characters holds in bytes: "clé"
// becomes "cl?", 3 bytes in place of 4. Any other mapping would change the key made from a
// non-ASCII password, and existing saves would no longer decrypt.
std::string Ascii(std::string_view text) {
  std::string bytes;
  for (const char32_t c : engine::utf8::Decode(text))
    bytes += c < 0x80 ? static_cast<char>(c) : '?';
  return bytes;
}

std::string SharedVector() { return Ascii(CipherSettings::Require().InitializationVector); }

void RequireArgument(const std::string& name, std::string_view value) {
  if (value.empty()) throw std::invalid_argument("the argument \"" + name + "\" is empty");
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view text, std::string_view password) {
  try {
    // The vector is fetched inside the try, so missing settings also end as an empty result.
    return EncryptStringToBytes(text, Ascii(password), SharedVector());
  } catch (const std::exception& error) {
    Trace::LogFormat("Error: {0}", error.what());
    return std::nullopt;
  }
}

std::string Decrypt(std::string_view bytes, std::string_view password) {
  try {
    return DecryptStringFromBytes(bytes, Ascii(password), SharedVector());
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("Error: ") + error.what());
    // Passes on the same exception, with its type intact.
    throw;
  }
}

std::string EncryptStringToBytes(std::string_view text, std::string_view key, std::string_view iv) {
  RequireArgument("text", text);
  RequireArgument("key", key);
  RequireArgument("iv", iv);
  return platform::Cipher::Encrypt(text, key, iv);
}

std::string DecryptStringFromBytes(std::string_view bytes, std::string_view key,
                                   std::string_view iv) {
  RequireArgument("bytes", bytes);
  RequireArgument("key", key);
  RequireArgument("iv", iv);
  std::string text = platform::Cipher::Decrypt(bytes, key, iv);
  // There is no checksum, but a damaged block comes out as noise, which is hardly ever UTF-8.
  if (!engine::utf8::IsValid(text)) throw std::runtime_error("the decrypted data is not a text");
  return text;
}

}  // namespace game::Rijndael
