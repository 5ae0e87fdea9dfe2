#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "screens/Particles/ParticlePool.h"

namespace game {

/// The pools of flying images, by name. Built once at start by the module "Particles".
class ParticleManager {
 public:
  static constexpr auto COINS = "Coins";
  static constexpr auto HIDDENS = "Hiddens";
  static constexpr auto CROWNS = "Crowns";
  static constexpr auto HINTS = "Hints";
  static constexpr auto BEES = "Bees";
  static constexpr auto prefsPathFromResources = "ParticleManagerSettings";

  /// Empty, with a warning, if there is no pool of that name.
  static engine::Handle<ParticlePool> GetPool(const std::string& name);
};

}  // namespace game
