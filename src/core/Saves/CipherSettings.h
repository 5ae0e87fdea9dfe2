#pragma once

#include <memory>
#include <string>

#include "engine/scenes/Settings.h"

namespace game {

/// What save files and shared links are encrypted with. Every installation has the same values, so
/// they keep out the curious and no one else.
struct CipherSettings final : engine::Settings {
  static constexpr auto ResourcesLocation = "CipherSettings";

  /// Throws std::runtime_error if the asset is missing or broken.
  static const CipherSettings& Require();

  /// 32 characters.
  std::string Password;
  /// 16 characters.
  std::string InitializationVector;

  void ListFields(engine::FieldList& list) override {
    list("Password", Password);
    list("InitializationVector", InitializationVector);
  }
  void AfterRead() override;
};

}  // namespace game
