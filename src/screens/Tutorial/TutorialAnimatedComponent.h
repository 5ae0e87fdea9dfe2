#pragma once

#include <functional>

#include "screens/Tutorial/TutorialComponent.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// A component that comes in by fading an alpha group in and growing a rectangle from nothing,
/// and goes by the reverse, each half when its flag is on. After the tutorial both are as they
/// were before it.
class TutorialAnimatedComponent : public TutorialComponent {
 public:
  float AnimationTime = 0.5f;
  /// Before the entry's animations move; the exit's move at once.
  float Animation_Delay = 0;
  bool AnimateAlpha = true;
  bool AnimateScale = true;
  GenericHandler OnComponentStarted;
  GenericHandler OnComponentEnded;
  /// The look before the tutorial.
  float Initial_Alpha = 0;
  engine::Vec2 Initial_Scale;

  virtual bool AnimateAlpha_Start() const { return AnimateAlpha; }
  virtual bool AnimateAlpha_End() const { return AnimateAlpha; }
  virtual bool AnimateScale_Start() const { return AnimateScale; }
  virtual bool AnimateScale_End() const { return AnimateScale; }

  void TutorialFinishedAfterAnimations() override;
  GenericHandler& ComponentStarted() override { return OnComponentStarted; }
  GenericHandler& ComponentEnded() override { return OnComponentEnded; }
  float AnimTime() const override { return AnimationTime; }
  float AnimationDelay() const override { return _animDelay; }

  void ListFields(engine::FieldList& list) override;

 protected:
  virtual engine::Handle<engine::CanvasGroup> FadedGroup() const = 0;
  virtual engine::Handle<engine::Object> ScaledRect() const = 0;
  float CurrentAlpha() const;
  engine::Vec2 CurrentScale() const;

  /// Notes the look, with `alpha` and `scale` as the one to come to, and animates towards it
  /// after the delay. `whenIn` runs once both halves are done.
  void Enter(float alpha, engine::Vec2 scale, std::function<void()> whenIn);
  /// From the current look to nothing, at once. An object that is not active cannot animate, so
  /// there `whenOut` runs at once: the tutorial must still hear of the exit.
  void Exit(std::function<void()> whenOut);

  float _animDelay = 0;
};

/// One that also pulses its rectangle gently while the overlay is up.
class TutorialPulsingComponent : public TutorialAnimatedComponent {
 public:
  bool _UseGiggle = true;
  /// Of the pulse, in units of scale.
  float GiggleDelta = 0.1f;
  /// Seconds of half a pulse.
  float GiggleTime = 0.5f;

  virtual bool UseGiggle() const { return _UseGiggle; }
  /// Starts a pulse unless one runs.
  void StartGiggle();
  /// Leaves the scale where the pulse left it.
  void StopGiggle();

  void ListFields(engine::FieldList& list) override;

 protected:
  /// Comes in, then reports and starts pulsing.
  void EnterAndPulse(Report report);
  /// Stops pulsing as it goes.
  void ExitAndReport(Report report);

 private:
  engine::TaskHandle giggle_;
};

}  // namespace game
