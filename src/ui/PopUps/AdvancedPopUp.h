#pragma once

#include "engine/objects/Actions.h"

namespace game {

/// The base of a pop-up that is a whole screen. It counts as open while its object is active.
class AdvancedPopUp : public engine::Component {
 public:
  bool AndroidBackClosable = false;

  /// Shows the screen, whose object has just been activated.
  virtual void InitializePopUp() = 0;
  /// Must leave the object inactive, at once or when an animation has ended.
  virtual void ClosePopUp() = 0;

  void ListFields(engine::FieldList& list) override {
    list("AndroidBackClosable", AndroidBackClosable);
  }
  void ListActions(engine::ActionTable& table) override {
    table("ClosePopUp", this, &AdvancedPopUp::ClosePopUp);
  }
};

}  // namespace game
