#pragma once

#include <vector>

#include "Ads/Modules/AdModule.h"
#include "engine/scenes/Settings.h"

namespace game {

/// The ad module list: which modules start, in which group and in which order. A module that the
/// list does not name is added at program load with its own defaults, after the others.
class AdModulesSettings final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "AdModules";
  static constexpr auto AssetLocation = "assets/settings/AdModules.json";
  static constexpr auto pathFromResources = fileName;

  std::vector<AdModuleLink> Links;

  void ListFields(engine::FieldList& list) override { list("Links", Links); }
};

}  // namespace game
