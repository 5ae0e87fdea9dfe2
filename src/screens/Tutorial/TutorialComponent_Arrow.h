#pragma once

#include "screens/Tutorial/TutorialAnimatedComponent.h"

namespace game {

/// A pointing arrow: it fades and grows in at the start of its stroke, strokes from there to the
/// end place over and over, and fades and shrinks out.
class TutorialComponent_Arrow : public TutorialAnimatedComponent {
 public:
  engine::Handle<engine::CanvasGroup> Arrow_CG;
  engine::Handle<engine::Object> Arrow_RT;
  /// Scales around the centre while it comes and goes.
  bool CenterPivotWhileEnterAnimation = true;
  bool _UsePointing = true;
  /// Strokes back to the start, rather than jumping there.
  bool PingPong = false;
  float PingPong_BackTime = 0.25f;
  float PingPong_BackAlpha = 0.5f;
  float PointingTime = 1;
  /// Starts pointing once it is in; when false, as it begins to come in.
  bool AnimateAfterEnterAnimation = true;
  /// Its curve eases the strokes forward.
  TutorialPosition_Animation InitialPos;
  /// Its curve eases the strokes back.
  TutorialPosition_Animation FinalPos;
  engine::Vec2 oldPivot;
  /// When the pointing began.
  float oldAlpha = 0;

  virtual bool UsePointing() const { return _UsePointing; }

  void StartComponent(Tutorial& parent, Report report) override;
  void EndComponent(Report report) override;
  /// Also in the frame that it waits before it comes in, so that a finish asked for then waits
  /// for the entry, as it does for any other.
  bool IsAnimating() const override { return waitingToComeIn_ || TutorialComponent::IsAnimating(); }

  void StartPointing();
  void StopPointing();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnDisabled() override;
  engine::Handle<engine::CanvasGroup> FadedGroup() const override { return Arrow_CG; }
  engine::Handle<engine::Object> ScaledRect() const override { return Arrow_RT; }

 private:
  engine::Task ComeIn(Report report);
  engine::Task Point(float startAlpha);
  void CentrePivot();
  void RestorePivot();
  void SetAlpha(float alpha);
  /// Moves the arrow in the world, keeping its depth.
  void MoveTo(engine::Vec2 point);

  engine::TaskHandle pointing_;
  bool waitingToComeIn_ = false;
};

}  // namespace game
