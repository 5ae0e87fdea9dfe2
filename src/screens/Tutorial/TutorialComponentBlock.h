#pragma once

#include "screens/Tutorial/TutorialComponent.h"

namespace game {

class UIRayCastReciever;

/// An invisible layer that keeps touches off the screen while the overlay comes and goes, or for
/// as long as the tutorial is up.
class TutorialComponentBlock : public TutorialComponent {
 public:
  GenericHandler OnComponentEnded;
  GenericHandler OnComponentStarted;
  bool Block_Through_Tutorial = false;
  engine::Handle<UIRayCastReciever> Blocker;

  void StartComponent(Tutorial& parent, Report report) override;
  void TutorialStartedAfterAnimations() override;
  void EndComponent(Report report) override;
  void TutorialFinishedAfterAnimations() override;
  GenericHandler& ComponentStarted() override { return OnComponentStarted; }
  GenericHandler& ComponentEnded() override { return OnComponentEnded; }
  bool IsAnimating() const override { return false; }
  float AnimTime() const override { return 0; }
  float AnimationDelay() const override { return 0; }

  void ListFields(engine::FieldList& list) override;

 private:
  void SetBlocking(bool blocking);
};

}  // namespace game
