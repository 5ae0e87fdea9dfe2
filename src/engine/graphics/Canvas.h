#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/records/Record.h"

namespace engine {

/// Shows the graphics at and below its object. Canvases are drawn by their camera's depth, then by
/// sorting order, then in tree order. The outermost canvas of a tree covers the screen: it sets its
/// object's transform, at the scale that a CanvasScaler beside it gives or else one unit a pixel.
class Canvas : public Component {
 public:
  /// With none, that of the canvas above; with none there either, depth 0.
  Handle<Camera> camera;
  int sortingOrder = 0;

  void ListFields(FieldList& list) override;

  /// Pixels to a unit.
  float ScaleFactor() const;
  /// Brings an outermost canvas's transform up to date. Each frame does so before layout.
  void FitToScreen();

 protected:
  void OnCreated() override { FitToScreen(); }
  void OnEnabled() override { FitToScreen(); }

 private:
  const Canvas* Outer() const;
};

class CanvasScaler : public Component {
 public:
  enum class Mode {
    /// `scaleFactor` pixels to a unit.
    ConstantPixelSize,
    /// The canvas is at least the reference size both ways.
    Expand,
    /// The canvas is at most the reference size both ways.
    Shrink,
  };

  Mode mode = Mode::Expand;
  Vec2 referenceSize = Screen::kReferenceSize;
  float scaleFactor = 1;

  void ListFields(FieldList& list) override;

  /// Pixels to a unit; always above 0.
  float Scale() const;
};

inline EnumNames<CanvasScaler::Mode> NamesOf(CanvasScaler::Mode) {
  using enum CanvasScaler::Mode;
  return {{"constant", ConstantPixelSize}, {"expand", Expand}, {"shrink", Shrink}};
}

/// Fades, and can make untouchable, everything at and below its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// When false, the pointer passes through.
  bool blocksPointer = true;
  /// When false, the controls below still catch the pointer but do not respond.
  bool interactable = true;

  void ListFields(FieldList& list) override;
};

/// Hides whatever of its object's and its descendants' graphics lies outside the upright box around
/// its rectangle, from the eye and from the pointer.
class Clip : public Component {};

}  // namespace engine
