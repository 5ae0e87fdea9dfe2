/*
 * Plays the pop-up in and out, and lets `clickable` admit one close request, only after the
 * entrance has ended. Without an animator both steps happen at once.
 */
#include "progression/Experience/RankInfoPopUp.h"

#include <utility>

#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void RankInfoPopUp::InitializePopUp() {
  clickable = false;
  const engine::Handle<RankInfoPopUp> self(this);
  if (!animator) {
    clickable = true;
    return;
  }
  animator->StartEnterAnimation([self] {
    if (self) self->clickable = true;
  });
}

void RankInfoPopUp::ClosePopUp() {
  if (!clickable) return;
  clickable = false;
  const engine::Handle<engine::Object> object(Owner());
  const auto gone = [object] {
    // `OnClose` is emptied before it is called, so a callback that sets a new one does not lose
    // it.
    if (const auto callback = std::exchange(OnClose, {})) callback();
    if (object) object->SetActive(false);
  };
  if (!animator) return gone();
  animator->StartExitAnimation(gone);
}

void RankInfoPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("animator", animator);
}

}  // namespace game
