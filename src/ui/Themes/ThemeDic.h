#pragma once

#include <memory>
#include <vector>

#include "ui/Themes/ThemeItem.h"

namespace game {

/// The list of themes, settings/ThemeDic.json. Each entry names a theme's own settings file.
class ThemeDic : public engine::Settings {
 public:
  static constexpr auto prefsPathFromResources = "ThemeDic";

  /// Entries may be empty.
  std::vector<std::shared_ptr<ThemeItem>> _themes;

  void ListFields(engine::FieldList& list) override { list("_themes", _themes); }
};

}  // namespace game
