#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "ui/Localization/Language.h"

namespace game {

/// The game's title as a stack of letter tiles, spelt in the player's language and laid out anew
/// whenever the language changes. Words go one under another, short ones share a row, and a long
/// word breaks after its hyphen; the tiles shrink until the longest row and all rows fit the
/// object's rectangle. A name eases in as it is spelt.
class TitleLogo final : public engine::Component {
 public:
  /// The template of one tile: a "Letter" text over a "Face" and its "Shadow".
  std::string tile = "LogoTile";
  /// The faces of the top row, in turn; the other rows keep the template's.
  std::vector<engine::Color> colors;

  /// Lays the tiles out for this name, replacing those shown. A mark such as a hyphen stands
  /// without a tile, in half a tile's place.
  void Spell(const std::string& name);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnLanguageChanged(Language language);
  engine::Task EaseIn();

  engine::TaskHandle easeIn_;
};

}  // namespace game
