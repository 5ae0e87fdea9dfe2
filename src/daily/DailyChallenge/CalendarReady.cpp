/*
 * Switches a marker object on or off to match whether today's challenge is still available, and
 * does nothing when no marker is set.
 */
#include "daily/DailyChallenge/CalendarReady.h"

#include "daily/DailyChallenge/CalendarChallenge.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void CalendarReady::Refresh() {
  if (ReadyObj) ReadyObj->SetActive(CalendarChallenge::IsTodayChallengeAvalaible());
}

void CalendarReady::ListFields(engine::FieldList& list) { list("ReadyObj", ReadyObj); }

}  // namespace game
