/*
 * Hides the registered tournament looks in one pass, so that a panel can then show just one.
 */
#include "progression/Tournaments/ContestPanelContainer.h"

#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void ContestPanelContainer::DisableAllTournamentsUI() {
  for (const auto& [eventID, look] : tournamentsUIMgr) {
    // An event may be listed without a look.
    if (look) look->Active(false);
  }
}

void ContestPanelContainer::ListFields(engine::FieldList& list) {
  list("tournamentsUIMgr", tournamentsUIMgr);
}

}  // namespace game
