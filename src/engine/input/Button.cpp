/*
 * Emits onClick for clicks of the primary button while `interactable` is set, and ignores other
 * clicks.
 */
#include "engine/input/Button.h"

namespace engine {

void Button::ListFields(FieldList& list) {
  list("interactable", interactable);
  list("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (interactable && event.button == PointerButton::Primary) onClick.Emit();
}

}  // namespace engine
