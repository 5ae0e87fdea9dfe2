/*
 * Switches two animators one after the other, the second after twice the delay of the first.
 * SetActive starts two tasks, and each sets the shared boolean parameter once its own time is up.
 */
#include "progression/Roulette/DeactivateRouletteButtonsWithAnim.h"

#include "core/Trace.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"

namespace game {

void DeactivateRouletteButtonsWithAnim::SetActive(bool active) {
  Trace::Log(std::string("RewardPanel Wait: SetActive => ") + (active ? "True" : "False"));
  // Going active, the rewarded button leads; going inactive, the normal one does. With wait at
  // 0.5, true reaches the rewarded one after 0.25 seconds and the normal one after 0.5.
  Start(SetAfter(NormalAnimator, active ? wait : wait / 2, active));
  Start(SetAfter(RewardedAnimator, active ? wait / 2 : wait, active));
}

engine::Task DeactivateRouletteButtonsWithAnim::SetAfter(engine::Handle<engine::Animator> animator,
                                                         float seconds, bool active) {
  co_await engine::Seconds(seconds);
  if (animator) animator->SetBool(animationBool, active);
}

void DeactivateRouletteButtonsWithAnim::ListFields(engine::FieldList& list) {
  list("animationBool", animationBool);
  list("wait", wait);
  list("NormalAnimator", NormalAnimator);
  list("RewardedAnimator", RewardedAnimator);
}

void DeactivateRouletteButtonsWithAnim::ListActions(engine::ActionTable& table) {
  table("SetActive", this, &DeactivateRouletteButtonsWithAnim::SetActive);
}

}  // namespace game
