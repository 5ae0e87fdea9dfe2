/*
 * Fills in the version note and guards the pop-up with Clickable while its panel moves in or out.
 * Without an animator, opening and closing finish at once through the same final steps.
 */
#include "services/NewVersion/NewVersion_PopUp.h"

#include "Ads/Core/AdManager_Template.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "services/NewVersion/NewVersionManager.h"

namespace game {

void NewVersion_PopUp::InitializePopUp() {
  Clickable = false;
  AdManager_Template::Banner_Hide();
  if (VersionText) VersionText->text = NewVersionManager::GetCurrentVersionText();
  const engine::Handle<NewVersion_PopUp> self(this);
  const auto shown = [self] {
    if (!self) return;
    self->Clickable = true;
    // A banner may have come back while the panel came in.
    AdManager_Template::Banner_Hide();
  };
  if (!myAnimator) return shown();
  myAnimator->StartEnterAnimation(shown);
}

void NewVersion_PopUp::ClosePopUp() {
  if (!Clickable) return;
  // Cleared before the exit starts, so a second tap cannot begin another close.
  Clickable = false;
  // The final step holds the object by handle, as OnClose listeners run before it is deactivated
  // and it may be gone by then.
  const engine::Handle<engine::Object> object(Owner());
  const auto gone = [object] {
    OnClose.Emit();
    if (object) object->SetActive(false);
  };
  if (!myAnimator) return gone();
  myAnimator->StartExitAnimation(gone);
}

void NewVersion_PopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("myAnimator", myAnimator);
  list("TitleText", TitleText);
  list("VersionText", VersionText);
}

}  // namespace game
