#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Builds the table of texts once the remote values and the profile are there, and sets the
/// player's language. It is ready whatever it finds.
class LocalizationInitializer final : public ZelkorModule<LocalizationInitializer> {
 public:
  static constexpr auto Name = "Localization";
  static constexpr auto ScriptingSymbol = "Z_LOC";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"Remote Config", "GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
