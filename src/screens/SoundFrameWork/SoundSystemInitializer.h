#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Builds the sound system once the player's data is loaded, with the player's volumes, and is
/// ready when both its settings and its store have arrived.
class SoundSystemInitializer final : public ZelkorModule<SoundSystemInitializer> {
 public:
  static constexpr auto Name = "SoundSystem";
  static constexpr auto ScriptingSymbol = "Z_SND";
  static constexpr std::array Dependencies{"GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
