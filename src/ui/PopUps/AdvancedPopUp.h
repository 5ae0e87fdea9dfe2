#pragma once

#include "engine/objects/Actions.h"

namespace game {

/// The base of a pop-up that is a whole screen. It counts as open while its object is active, and
/// keeps its fields between openings, so InitializePopUp resets what an opening needs.
class AdvancedPopUp : public engine::Component {
 public:
  /// Which of the pool's cameras draws the screen: none leaves its canvas as it is, Cam is the
  /// pool's own, OverLoadingScreenCam the one over the loading screen.
  enum class UsePoolCam { none, Cam, OverLoadingScreenCam };

  bool AndroidBackClosable = false;

  /// Screens with a camera are activated once, unseen, while the splash runs.
  virtual UsePoolCam UsePoolCamera() const { return UsePoolCam::Cam; }
  /// Must leave the object inactive, at once or when an animation has ended.
  virtual void ClosePopUp() = 0;
  /// Shows the screen, whose object has just been activated.
  virtual void InitializePopUp() = 0;
  /// What Back does to an open screen that allows it.
  virtual void CloseFromBack() { ClosePopUp(); }

  void ListFields(engine::FieldList& list) override {
    list("AndroidBackClosable", AndroidBackClosable);
  }
  void ListActions(engine::ActionTable& table) override {
    table("ClosePopUp", this, &AdvancedPopUp::ClosePopUp);
  }
};

}  // namespace game
