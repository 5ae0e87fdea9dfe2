/*
 * Switches its own object off each time it is enabled, whatever _enabled says.
 */
#include "services/DevTools/HomeDebugPanel.h"

#include "engine/objects/Object.h"
#include "engine/records/Record.h"

namespace game {

void HomeDebugPanel::OnEnabled() { Owner().SetActive(false); }

void HomeDebugPanel::ListFields(engine::FieldList& list) { list("_enabled", _enabled); }

}  // namespace game
