#include "ui/Panels/Template_Animation_UIPanel.h"

#include "core/Trace.h"

namespace game {

engine::Handle<engine::Animator> Template_Animation_UIPanel::myAnimator() {
  if (!anim_) anim_ = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
  if (!anim_) Trace::LogError("Template_Animation_UIPanel: ANIMATOR NOT FOUND");
  return anim_;
}

void Template_Animation_UIPanel::StartEnterAnimation(std::function<void()> callback,
                                                     std::function<void()> half) {
  callbackIn_.AddUnowned(std::move(callback));
  if (half) callbackHalf_.AddUnowned(std::move(half));
  Animate(true);
}

void Template_Animation_UIPanel::StartExitAnimation(std::function<void()> callback) {
  callbackOut_.AddUnowned(std::move(callback));
  Animate(false);
}

void Template_Animation_UIPanel::Animate(bool active) {
  if (const auto animator = myAnimator()) {
    animator->speed = AnimatorSpeed;
    animator->SetBool("active", active);
  }
}

void Template_Animation_UIPanel::OnDisabled() {
  callbackIn_.Clear();
  callbackOut_.Clear();
  callbackHalf_.Clear();
}

void Template_Animation_UIPanel::ListFields(engine::FieldList& list) {
  list("_anim", anim_);
  list("AnimatorSpeed", AnimatorSpeed);
}

void Template_Animation_UIPanel::ListActions(engine::ActionTable& table) {
  table("Animator_FireInEnds", this, &Template_Animation_UIPanel::Animator_FireInEnds);
  table("Animator_FireOutEnds", this, &Template_Animation_UIPanel::Animator_FireOutEnds);
  table("Animator_FireIn_Half", this, &Template_Animation_UIPanel::Animator_FireIn_Half);
}

}  // namespace game
