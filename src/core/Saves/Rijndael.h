#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of save files and shared links, between UTF-8 texts and bytes, which are held in
/// strings too. Equal texts give equal bytes.
namespace game::Rijndael {

/// These two take the initialisation vector from CipherSettings, and so need the main thread.
/// Nothing on any failure, such as an empty text.
std::optional<std::string> Encrypt(std::string_view text, std::string_view password);
/// Throws on any failure, after a line in the device's log.
std::string Decrypt(std::string_view bytes, std::string_view password);

/// These two throw std::invalid_argument for an empty argument, or a key or vector of a wrong size.
std::string EncryptStringToBytes(std::string_view text, std::string_view key, std::string_view iv);
/// Throws std::runtime_error if the bytes are not a text encrypted with this key.
std::string DecryptStringFromBytes(std::string_view bytes, std::string_view key,
                                   std::string_view iv);

}  // namespace game::Rijndael
