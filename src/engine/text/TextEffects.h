#pragma once

#include "engine/base/Color.h"
#include "engine/objects/Component.h"
#include "engine/scenes/Settings.h"

namespace engine {

/// While it is enabled, draws a rim around the letters of the Text beside it. The rim fades with
/// them, and takes no room in the layout.
class TextOutline : public Component {
 public:
  Color color = Color::Black();
  float width = 4;

  void ListFields(FieldList& list) override;
};

/// A finish that many texts share, and that can be swapped for another by name.
class TextMaterial : public Settings {
 public:
  /// Multiplies the text's colour.
  Color tint = Color::White();
  /// For a text that has no enabled TextOutline.
  Color outlineColor = Color::Black();
  float outlineWidth = 0;

  void ListFields(FieldList& list) override;
};

}  // namespace engine
