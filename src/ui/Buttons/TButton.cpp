#include "ui/Buttons/TButton.h"

namespace game {

// Placeholder: a click fires the click events at once, with no animation or sound.
void TButton::OnPointerClick(const engine::PointerEvent& event) {
  if (!_Interactable) return;
  if (OnClick_Event_zero) OnClick_Event_zero->Emit();
  if (OnClick_Event_zero_data) OnClick_Event_zero_data->Emit(event);
  if (OnClick_Event) OnClick_Event->Emit();
  if (OnClick_Event_data) OnClick_Event_data->Emit(event);
}

void TButton::ListFields(engine::FieldList& list) {
  list("sound_alias", sound_alias);
  list("Sound_OnClick", Sound_OnClick);
  list("Sound_OnDown", Sound_OnDown);
  list("Sound_OnUp", Sound_OnUp);
  list("_Interactable", _Interactable);
  list("OnClick_Event_zero", OnClick_Event_zero);
  list("OnClick_Event_zero_data", OnClick_Event_zero_data);
  list("OnClick_Event", OnClick_Event);
  list("OnClick_Event_data", OnClick_Event_data);
  list("OnPointerDown_Event_zero", OnPointerDown_Event_zero);
  list("OnPointerDown_Event_zero_data", OnPointerDown_Event_zero_data);
  list("OnPointerDown_Event", OnPointerDown_Event);
  list("OnPointerDown_Event_data", OnPointerDown_Event_data);
  list("OnPointerUp_Event_zero", OnPointerUp_Event_zero);
  list("OnPointerUp_Event_zero_data", OnPointerUp_Event_zero_data);
  list("OnPointerUp_Event", OnPointerUp_Event);
  list("OnPointerUp_Event_data", OnPointerUp_Event_data);
}

}  // namespace game
