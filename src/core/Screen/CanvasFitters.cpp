/*
 * Adapts canvases and rectangles to the shape of the screen. Each fitter starts its first fit from
 * its own OnCreated or OnEnabled; after that, the base class compares the screen size in every
 * late update and calls Fit again when it has changed.
 */
#include "core/Screen/CanvasFitters.h"

#include "core/Extensions/Rectangles.h"

namespace game {

using engine::CanvasScaler;
using engine::Screen;
using engine::Vec2;

void ScreenFitter::FitNow() {
  fittedTo_ = Screen::Size();
  Fit(fittedTo_);
}

void ScreenFitter::OnLateUpdate() {
  if (Screen::Size() != fittedTo_) FitNow();
}

void CanvasChecker::Fit(Vec2 screen) {
  if (!myRT) myRT = Owner();
  // Otherwise the canvas would have its old size until this frame's layout.
  if (auto* canvas = myRT->Root().GetInChildren<engine::Canvas>()) canvas->FitToScreen();

  engine::Transform& rect = myRT->transform;
  if (rect.size.x != sizeLeft_) narrowedBy_ = 0;
  // Works from the width before the last narrowing. A rectangle of 2000 by 1000 on a 1500 by 1000
  // screen is cut to 1500, with 500 remembered; at 1800 by 1000 it starts from 2000 again and
  // becomes 1800.
  const float whole = rect.Width() + narrowedBy_;
  const float width = std::min(whole, rect.Height() * screen.x / screen.y);
  narrowedBy_ = whole - width;
  Extensions::SetWidth(rect, width);
  sizeLeft_ = rect.size.x;
}

void CanvasRescaler::Fit(Vec2 screen) {
  auto* scaler = Owner().Get<CanvasScaler>();
  if (!scaler || scaler->mode != CanvasScaler::Mode::ConstantPixelSize) return;
  const auto [shortSide, longSide] = Screen::kReferenceSize;
  const float matched = isVertical ? screen.y : screen.x;
  const float other = isVertical ? screen.x : screen.y;
  // If the reference were 720 by 1280, a 1080 by 1920 screen matched by width would give 1080 /
  // 720 = 1.5.
  scaler->scaleFactor = matched / (matched < other ? shortSide : longSide);
}

void CanvasScalerShrinkExpand::ListFields(engine::FieldList& list) {
  list("scaler", scaler);
  list("OnIsShrink", OnIsShrink);
  list("OnIsExpand", OnIsExpand);
}

void CanvasScalerShrinkExpand::Fit(Vec2 screen) {
  if (!scaler) scaler = Owner().Get<CanvasScaler>();
  if (!scaler) return;
  // Compares the two aspect ratios without dividing; equal shapes count as not wider and shrink.
  const bool wider = screen.x * scaler->referenceSize.y > scaler->referenceSize.x * screen.y;
  // The mode is set before the actions run, so they already see the new choice.
  lastMatchMode = scaler->mode = wider ? CanvasScaler::Mode::Expand : CanvasScaler::Mode::Shrink;
  (wider ? OnIsExpand : OnIsShrink).Emit();
}

}  // namespace game
