#pragma once

#include <memory>

#include "engine/scenes/Settings.h"

namespace game {

/// The generator's settings. It has none yet; the module loads the asset so that they have a
/// place when it does.
class WordSearch_Config final : public engine::Settings {
 public:
  static constexpr auto pathFromResources = "WordSearch_Config";
  /// None until the module has started, or if the asset is missing.
  static inline std::shared_ptr<WordSearch_Config> Config;

  static void Initialize(std::shared_ptr<WordSearch_Config> config) { Config = std::move(config); }

  void ListFields(engine::FieldList&) override {}
};

}  // namespace game
