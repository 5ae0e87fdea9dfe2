#pragma once

#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

/// A button's target that opens the screen for sending a puzzle.
class OpenRadaLink : public engine::Component {
 public:
  void OpenPopUp() { PopUp_Template::ShowAdvancedPopUp("RadaLinkPopUp"); }

  void ListActions(engine::ActionTable& table) override {
    table("OpenPopUp", this, &OpenRadaLink::OpenPopUp);
  }
};

}  // namespace game
