#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/objects/Actions.h"
#include "engine/tasks/Task.h"

namespace game {

/// Shows or hides a pair of buttons, the normal one and the rewarded one, one after the other.
class DeactivateRouletteButtonsWithAnim : public engine::Component {
 public:
  std::string animationBool = "Active";
  float wait = 0.5f;
  engine::Handle<engine::Animator> NormalAnimator;
  engine::Handle<engine::Animator> RewardedAnimator;

  void SetActive(bool active);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  engine::Task SetAfter(engine::Handle<engine::Animator> animator, float seconds, bool active);
};

}  // namespace game
