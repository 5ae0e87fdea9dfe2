#pragma once

#include "screens/Tutorial/TutorialAnimatedComponent.h"

namespace game {

/// Dims the screen around a hole over the tutorial's target, which pulses gently while it is up.
class TutorialComponent_Focus : public TutorialPulsingComponent,
                                public ITutorialComponentHasTarget {
 public:
  /// The dimmed layer around the hole.
  engine::Handle<engine::CanvasGroup> Masked;
  /// The hole.
  engine::Handle<engine::Object> Mask_RT;
  /// For the scene: not read here.
  engine::Handle<engine::Object> Masked_RT;
  TutorialPosition _Target;
  /// Added to the hole's width and height.
  engine::Vec2 Offset_Vector;
  /// A square hole, as wide as the larger side of the target.
  bool Squared = false;

  TutorialPosition& Target() override { return _Target; }

  void StartComponent(Tutorial& parent, Report report) override;
  void EndComponent(Report report) override { ExitAndReport(std::move(report)); }

  /// Puts the hole over the target, at its size plus the offset.
  void PlaceHole();

  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Handle<engine::CanvasGroup> FadedGroup() const override { return Masked; }
  engine::Handle<engine::Object> ScaledRect() const override { return Mask_RT; }

 private:
  engine::Task PlaceAtEndOfFrame();
};

/// The same hole, without a fade, a scale or a pulse.
class TutorialComponent_Focus_Soft : public TutorialComponent_Focus {
 public:
  bool UseGiggle() const override { return false; }
  bool AnimateAlpha_Start() const override { return false; }
  bool AnimateAlpha_End() const override { return false; }
  bool AnimateScale_Start() const override { return false; }
  bool AnimateScale_End() const override { return false; }
};

}  // namespace game
