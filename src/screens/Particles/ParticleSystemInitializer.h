#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Makes the pools of flying images from their settings, once, and keeps them for the whole run.
class ParticleSystemInitializer final : public ZelkorModule<ParticleSystemInitializer> {
 public:
  static constexpr auto Name = "Particles";
  static constexpr auto ScriptingSymbol = "Z_PAR";
  static constexpr bool isRequiredZelkor = true;

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
