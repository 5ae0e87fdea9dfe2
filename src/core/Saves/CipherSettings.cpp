/*
 * Supplies the key and vector for the cipher, and rejects values of the wrong length as soon as
 * they are read.
 */
#include "core/Saves/CipherSettings.h"

#include <stdexcept>

#include "engine/base/Utf8.h"
#include "platform/Cipher.h"

namespace game {

const CipherSettings& CipherSettings::Require() {
  const auto settings = engine::Resources::Load<CipherSettings>(ResourcesLocation);
  if (!settings) throw std::runtime_error("settings/CipherSettings.json is missing or broken");
  return *settings;
}

void CipherSettings::AfterRead() {
  // Counts characters and not bytes, because Rijndael.cpp turns each character into exactly one
  // byte of the key or vector.
  if (engine::utf8::Length(Password) != platform::Cipher::kKeySize ||
      engine::utf8::Length(InitializationVector) != platform::Cipher::kBlockSize) {
    throw std::invalid_argument("Password needs 32 characters, and InitializationVector 16");
  }
}

}  // namespace game
