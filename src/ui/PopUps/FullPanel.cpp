/*
 * Plays a screen's entrance when it opens, and its exit when it closes, after which the object is
 * deactivated.
 */
#include "ui/PopUps/FullPanel.h"

namespace game {

Template_Animation_UIPanel* FullPanel::Panel() {
  if (!panel) {
    panel = Owner().GetInChildren<Template_Animation_UIPanel>(engine::Search::IncludeInactive);
  }
  return panel.Get();
}

void FullPanel::InitializePopUp() {
  closing_ = false;
  // The panel keeps the callbacks until its clips report, so they hold a handle and test it first.
  const engine::Handle<FullPanel> self(this);
  if (Template_Animation_UIPanel* animation = Panel()) {
    animation->StartEnterAnimation(
        [self] {
          if (self) self->OnEntered();
        },
        [self] {
          if (self) self->OnEnterHalf();
        });
  }
}

void FullPanel::ClosePopUp() {
  if (closing_ || !Owner().IsActive()) return;
  closing_ = true;
  const engine::Handle<engine::Object> object(Owner());
  Template_Animation_UIPanel* animation = Panel();
  // With no animator no clip would ever report the end, so the screen goes at once.
  if (!animation || !animation->myAnimator()) return Owner().SetActive(false);
  animation->StartExitAnimation([object] {
    if (object) object->SetActive(false);
  });
}

void FullPanel::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("panel", panel);
}

}  // namespace game
