/*
 * Draws the caret as one quad, placed and coloured by the Text on the same object.
 */
#include "engine/text/Caret.h"

#include "engine/objects/Object.h"
#include "engine/text/Text.h"

namespace engine {

void Caret::BuildMesh(Mesh& mesh, const PlacedGraphic& placed) {
  constexpr float kWidthToFontSize = 0.06f;
  Text* text = Owner().Get<Text>();
  const float pixelsPerUnit = placed.toScreen.Scale().x;
  if (!before || !text || !(pixelsPerUnit > 0)) return;

  const TextLayout& layout = text->Layout();
  // An index past the end falls back to the last entry.
  const Vec2 top = layout.characters[std::min(*before, layout.characters.size() - 1)].position;
  // In whole pixels, so that it is equally thick wherever it stands.
  const float pixels = std::ceil(layout.fontSize * kWidthToFontSize * pixelsPerUnit);
  // At font size 20 and 2 pixels per unit, 2.4 pixels round up to 3, which is 1.5 units.
  const Vec2 size{pixels / pixelsPerUnit, layout.lines.front().height};
  mesh.AddQuad(Rect::FromSize(top - Vec2{size.x / 2, size.y}, size), text->color.ToRgba8());
}

}  // namespace engine
