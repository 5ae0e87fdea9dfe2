#pragma once

#include "engine/objects/Actions.h"

namespace game {

/// Runs the actions that its scene gives it whenever it is enabled.
class DoOnEnable final : public engine::Component {
 public:
  engine::ActionList<> OnEnable_action;

  void Launch_OnEnable() { OnEnable_action.Emit(); }

  void ListFields(engine::FieldList& list) override { list("OnEnable_action", OnEnable_action); }
  void ListActions(engine::ActionTable& table) override {
    table("Launch_OnEnable", this, &DoOnEnable::Launch_OnEnable);
  }

 private:
  void OnEnabled() override { Launch_OnEnable(); }
};

}  // namespace game
