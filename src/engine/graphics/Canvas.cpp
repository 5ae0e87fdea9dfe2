/*
 * Works out how many pixels a canvas unit takes and fits the outermost canvas of a tree to the
 * screen. Nested canvases pass the question upwards, so a whole tree shares one factor, which
 * comes from the scaler beside the outermost canvas or else is 1.
 */
#include "engine/graphics/Canvas.h"

#include "engine/objects/References.h"

namespace engine {

void Canvas::ListFields(FieldList& list) {
  list("camera", camera);
  list("sortingOrder", sortingOrder);
}

const Canvas* Canvas::Outer() const {
  // The search starts at the parent so that a canvas does not find itself.
  const Object* parent = Owner().Parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

float Canvas::ScaleFactor() const {
  // Because of this, a scaler beside a nested canvas has no effect.
  if (const Canvas* outer = Outer()) return outer->ScaleFactor();
  const auto* scaler = Owner().Get<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->Scale() : 1;
}

void Canvas::FitToScreen() {
  if (Outer()) return;
  const float factor = ScaleFactor();
  const float scale = factor / Screen::PixelsPerWorldUnit();
  Transform& transform = Owner().transform;
  transform.anchorMin = transform.anchorMax = transform.pivot = {0.5f, 0.5f};
  // Size times scale has to cover the screen: at a factor of 2, a screen 1920 pixels wide makes
  // the canvas 960 units wide, at 2 pixels each.
  transform.size = Screen::Size() / factor;
  transform.scale = {scale, scale};
  transform.rotation = 0;
  transform.SetWorldPosition({});
}

void CanvasScaler::ListFields(FieldList& list) {
  list("mode", mode);
  list("referenceSize", referenceSize);
  list("scaleFactor", scaleFactor);
}

float CanvasScaler::Scale() const {
  const float byWidth = Screen::Size().x / referenceSize.x;
  const float byHeight = Screen::Size().y / referenceSize.y;
  // For a screen of 1920 by 1080 and a reference of 960 by 1080 the ratios are 2 and 1. Expand
  // takes 1, for a canvas of 1920 by 1080 units; Shrink takes 2, for one of 960 by 540.
  const float scale = mode == Mode::Expand   ? std::min(byWidth, byHeight)
                      : mode == Mode::Shrink ? std::max(byWidth, byHeight)
                                             : scaleFactor;
  // A reference side of 0 can give infinity or NaN, and FitToScreen divides by the result, so such
  // scales become 1.
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasGroup::ListFields(FieldList& list) {
  list("alpha", alpha);
  list("blocksPointer", blocksPointer);
  list("interactable", interactable);
}

}  // namespace engine
