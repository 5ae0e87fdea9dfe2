/*
 * Ties one option button to the panel above it. A tap only tells the panel the new choice; the
 * panel then signals it to its enabled buttons, and each compares it with its own value. In this
 * way the newly chosen button and the one it replaces both change their look.
 */
#include "GameFlow/CustomGame/CustomGamePopUpButton.h"

#include "GameFlow/CustomGame/CustomGamePanelManager.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

CustomGamePanelManager* CustomGamePopUpButton::manager() {
  // The search starts at the parent and takes the nearest panel. A failed search is not
  // remembered, so the next call tries again.
  if (!_manager) {
    for (engine::Object* at = Owner().Parent(); at; at = at->Parent()) {
      if (auto* found = at->Get<CustomGamePanelManager>()) {
        _manager = found;
        break;
      }
    }
  }
  return _manager.Get();
}

void CustomGamePopUpButton::OnEnabled() {
  auto* panel = manager();
  if (!panel) return;
  panel->OnSizeDiffChanged.Add(this, &CustomGamePopUpButton::UpdateLook);
  // The signal reports later changes only, so the current choice is read once here.
  UpdateLook(panel->GetSizeDiff());
}

void CustomGamePopUpButton::OnDisabled() {
  if (auto* panel = manager())
    panel->OnSizeDiffChanged.Remove(this, &CustomGamePopUpButton::UpdateLook);
}

void CustomGamePopUpButton::UpdateLook(SizeDiff choice) {
  // With Type Size and value 2, the choice {2, 0} selects this button; with Type Difficulty it
  // does not.
  const bool selected =
      value == (Type == CustomGameButtonType::Difficulty ? choice.Diff : choice.Size);
  if (SelectedBack) SelectedBack->SetActive(selected);
  if (SelectedText) SelectedText->SetActive(selected);
  if (UnSelectedText) UnSelectedText->SetActive(!selected);
  if (myButton) myButton->Interactable(!selected);
}

void CustomGamePopUpButton::ButtonClicked() {
  auto* panel = manager();
  if (!panel) return;
  if (Type == CustomGameButtonType::Difficulty) {
    panel->DiffClicked(value);
  } else {
    panel->SizeClicked(value);
  }
}

void CustomGamePopUpButton::ListFields(engine::FieldList& list) {
  list("Type", Type);
  list("value", value);
  list("SelectedText", SelectedText);
  list("UnSelectedText", UnSelectedText);
  list("SelectedBack", SelectedBack);
  list("myButton", myButton);
}

void CustomGamePopUpButton::ListActions(engine::ActionTable& table) {
  table("ButtonClicked", this, &CustomGamePopUpButton::ButtonClicked);
}

}  // namespace game
