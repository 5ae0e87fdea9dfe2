#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/Font.h"

namespace game {

/// The looks of text that a theme can name: the fonts under assets/fonts/, by name.
class ThemeTMPMaterialsManager {
 public:
  static constexpr auto TMP_FONT_RESOURCES_LOCATION = "fonts";
  /// The names of the game font's own looks begin so.
  static constexpr auto DEFAULT_TMP_FONT_PREFIX = "Game Font SDF - ";

  /// Built on first use; the first of two with one name wins.
  static inline std::optional<std::map<std::string, std::shared_ptr<engine::Font>>> MaterialDic;

  static void Initialize();
  /// The look named by the prefix and the suffix; else the first, by name, that contains the
  /// suffix; else null.
  static std::shared_ptr<engine::Font> GetTMPPresetMaterial(const std::string& sufix);
};

}  // namespace game
