#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scenes/Settings.h"

namespace game {

/// A picture that a screen asks for by its id, whatever the player's rank.
struct ReservedBackground_Item {
  std::shared_ptr<engine::Sprite> Background;
  std::string ID;

  void ListFields(engine::FieldList& list) {
    list("Background", Background);
    list("ID", ID);
  }
};

/// One picture of the run that follows the player's rank, with colours that suit it.
struct Background_Item {
  std::shared_ptr<engine::Sprite> Background;
  engine::Color TileColor = engine::Color::White();
  engine::Color UnMarkedText = engine::Color::White();
  engine::Color MarkedText = engine::Color::White();
  engine::Color EmptyCellColor = engine::Color::White();

  void ListFields(engine::FieldList& list) {
    list("Background", Background);
    list("TileColor", TileColor);
    list("UnMarkedText", UnMarkedText);
    list("MarkedText", MarkedText);
    list("EmptyCellColor", EmptyCellColor);
  }
};

/// settings/BackgroundCanvasSettings.json: the pictures behind every screen.
class BackgroundCanvasSettings : public engine::Settings {
 public:
  static constexpr auto prefsPathFromResources = "BackgroundCanvasSettings";

  int numScreensToChange = 0;
  std::vector<ReservedBackground_Item> reservedBacks;
  /// One a rank level, starting again after the last. There is at least one.
  std::vector<Background_Item> backgrounds;

  void ListFields(engine::FieldList& list) override {
    list("numScreensToChange", numScreensToChange);
    list("reservedBacks", reservedBacks);
    list("backgrounds", backgrounds);
  }
  void AfterRead() override;
};

}  // namespace game
