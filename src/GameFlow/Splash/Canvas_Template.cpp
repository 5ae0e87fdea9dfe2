/*
 * Starts the splash animation and exposes the action that marks its end in a shared flag.
 */
#include "GameFlow/Splash/Canvas_Template.h"

#include "engine/animation/Animator.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"

namespace game {

void Canvas_Template::StartSplashAnimation() {
  auto* animator = Owner().Get<engine::Animator>();
  if (!animator) {
    AnimationFinished = true;
    return;
  }
  // Cleared before the start, so that the end of an earlier run is not taken for this one's.
  AnimationFinished = false;
  animator->SetBool("start", true);
}

void Canvas_Template::ListActions(engine::ActionTable& table) {
  table("FinishAnimation", this, &Canvas_Template::FinishAnimation);
}

}  // namespace game
