#pragma once

#include "engine/animation/Animator.h"
#include "engine/objects/Actions.h"

namespace game {

/// The check mark of a switch. While its animator's object is inactive, it takes no orders.
class TickController final : public engine::Component {
 public:
  /// Has the bools "active" and "instant".
  engine::Handle<engine::Animator> tickAnimator;

  void SetTo(bool active, bool instant = false) {
    SetBool("instant", instant);
    SetBool("active", active);
  }
  /// For the clips to call, so that the change after an instant one is animated again.
  void Reached_On_State() { SetBool("instant", false); }
  void Reached_Off_State() { SetBool("instant", false); }

  void ListFields(engine::FieldList& list) override { list("tickAnimator", tickAnimator); }
  void ListActions(engine::ActionTable& table) override {
    table("Reached_On_State", this, &TickController::Reached_On_State);
    table("Reached_Off_State", this, &TickController::Reached_Off_State);
  }

 private:
  void SetBool(std::string_view name, bool value) {
    if (tickAnimator->Owner().IsActiveInHierarchy()) tickAnimator->SetBool(name, value);
  }
};

}  // namespace game
