#pragma once

#include <vector>

#include "screens/Tutorial/TutorialComponent.h"

namespace game {

/// Leaves only the tutorial's target touchable: a hole over it, and four touch-catching
/// rectangles around the hole that reach well past the screen's edges.
class TutorialComponent_RCMask : public TutorialComponent, public ITutorialComponentHasTarget {
 public:
  TutorialPosition _Target;
  /// The hole.
  engine::Handle<engine::Object> Mask;
  /// Right, left, top and bottom, each with its own touch catcher.
  std::vector<engine::Handle<engine::Object>> Blockers;
  GenericHandler OnComponentStarted;
  GenericHandler OnComponentEnded;

  TutorialPosition& Target() override { return _Target; }

  void StartComponent(Tutorial& parent, Report report) override;
  void EndComponent(Report report) override;
  GenericHandler& ComponentStarted() override { return OnComponentStarted; }
  GenericHandler& ComponentEnded() override { return OnComponentEnded; }
  bool IsAnimating() const override { return false; }
  float AnimTime() const override { return 0.5f; }
  float AnimationDelay() const override { return 0; }

  /// Places the hole and the blockers around it; false, with an error, unless there are four
  /// blockers.
  bool LayOut();

  void ListFields(engine::FieldList& list) override;

 private:
  engine::Task LayOutAtEndOfFrame(Report report);
};

}  // namespace game
