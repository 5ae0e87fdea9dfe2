/*
 * Switches a row between two looks and two heights, with an override that hides both looks.
 */
#include "screens/Settings/LangSlate.h"

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void LangSlate::SetTo(bool Active) {
  active = Active;
  ShowLooks();
  const float height = active ? kActiveHeight : kInactiveHeight;
  if (myLE) {
    // Preferred and minimum height move together, so the layout cannot squeeze the row below its
    // height.
    myLE->preferredHeight = height;
    myLE->minHeight = height;
  }
}

// Neither `active` nor the height changes, so lifting the override brings back the look that was
// chosen.
void LangSlate::ForceDeactivateAll(bool deactivate) {
  ForceDeactive = deactivate;
  ShowLooks();
}

void LangSlate::ShowLooks() {
  if (ActiveGO) ActiveGO->SetActive(active && !ForceDeactive);
  if (InactiveGO) InactiveGO->SetActive(!active && !ForceDeactive);
}

void LangSlate::ListFields(engine::FieldList& list) {
  list("ActiveGO", ActiveGO);
  list("InactiveGO", InactiveGO);
  list("myLE", myLE);
  list("myCG", myCG);
  list("myInnerRT", myInnerRT);
  list("active", active);
  list("ForceDeactive", ForceDeactive);
}

}  // namespace game
