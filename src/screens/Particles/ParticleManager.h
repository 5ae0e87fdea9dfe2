#pragma once

#include <memory>
#include <string>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/scenes/Settings.h"
#include "engine/scenes/Template.h"
#include "screens/Particles/ParticlePool.h"

namespace game {

/// Where the pools of flying images come from: a template that holds the manager and the pools.
class ParticleManagerSettings final : public engine::Settings {
 public:
  std::shared_ptr<engine::Template> ParticlesSystemPrefab;

  void ListFields(engine::FieldList& list) override {
    list("ParticlesSystemPrefab", ParticlesSystemPrefab);
  }
};

/// The pools of flying images, by name. Built once at start by the module "Particles".
class ParticleManager final : public engine::Component {
 public:
  static constexpr auto COINS = "Coins";
  static constexpr auto HIDDENS = "Hiddens";
  static constexpr auto CROWNS = "Crowns";
  static constexpr auto HINTS = "Hints";
  static constexpr auto BEES = "Bees";
  static constexpr auto prefsPathFromResources = "ParticleManagerSettings";

  std::shared_ptr<ParticleManagerSettings> settings;

  /// Empty, with a warning, if there is no pool of that name.
  static engine::Handle<ParticlePool> GetPool(const std::string& name);
  /// Registers the active pools on this object and below it, the first of each name.
  void Initialize(std::shared_ptr<ParticleManagerSettings> asset);
};

}  // namespace game
