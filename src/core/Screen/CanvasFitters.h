#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/objects/Actions.h"

namespace game {

/// Fits something to the screen, and does so again when the window has been resized.
class ScreenFitter : public engine::Component {
 protected:
  void FitNow();
  virtual void Fit(engine::Vec2 screen) = 0;

 private:
  void OnLateUpdate() final;

  engine::Vec2 fittedTo_;
};

/// Narrows its rectangle to the screen's shape, if it is wider than that for its height.
class CanvasChecker final : public ScreenFitter {
 public:
  /// With none, its own object.
  engine::Handle<engine::Object> myRT;

  void ListFields(engine::FieldList& list) override { list("myRT", myRT); }

 private:
  void OnEnabled() override { FitNow(); }
  void Fit(engine::Vec2 screen) override;

  /// Given back before the next fitting, so that a window that widens again undoes it; but not
  /// once something else has changed the width from what was left.
  float narrowedBy_ = 0;
  float sizeLeft_ = 0;
};

/// Scales a canvas of constant pixel size so that the reference screen, turned as the real one is,
/// has the same width.
class CanvasRescaler final : public ScreenFitter {
 public:
  /// The same height instead.
  bool isVertical = false;

  void ListFields(engine::FieldList& list) override { list("isVertical", isVertical); }

 private:
  void OnEnabled() override { FitNow(); }
  void Fit(engine::Vec2 screen) override;
};

/// Keeps a canvas at its reference height: it expands on a screen that is wider than the reference,
/// and shrinks on any other.
class CanvasScalerShrinkExpand final : public ScreenFitter {
 public:
  /// The latest choice on any canvas.
  static inline auto lastMatchMode = engine::CanvasScaler::Mode::Shrink;

  /// With none, that of its own object.
  engine::Handle<engine::CanvasScaler> scaler;
  /// One of them is run after each choice.
  engine::ActionList<> OnIsShrink;
  engine::ActionList<> OnIsExpand;

  void ListFields(engine::FieldList& list) override;

 private:
  void OnCreated() override { FitNow(); }
  void Fit(engine::Vec2 screen) override;
};

}  // namespace game
