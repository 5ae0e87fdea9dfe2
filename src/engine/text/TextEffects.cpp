/*
 * Lists the fields of the outline component and the shared material, which `Text::Paint` combines
 * into one paint.
 */
#include "engine/text/TextEffects.h"

namespace engine {

void TextOutline::ListFields(FieldList& list) {
  list("color", color);
  list("width", width);
}

void TextMaterial::ListFields(FieldList& list) {
  list("tint", tint);
  list("outlineColor", outlineColor);
  list("outlineWidth", outlineWidth);
}

}  // namespace engine
