#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS7 padding, for any thread. All texts here are plain bytes. Both
/// operations throw std::invalid_argument for a key or an initialisation vector of the wrong size.
namespace platform::Cipher {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Throws std::runtime_error unless the bytes are whole blocks that end in valid padding. Nothing
/// else is checked: other bytes, or another key, now and then give garbage instead.
std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

}  // namespace platform::Cipher
