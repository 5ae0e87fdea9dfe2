#include "daily/DailyChallenge/CalendarCopaStaticPanel.h"

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void CalendarCopaStaticPanel::Init(const CalendarMonth& month) {
  cachedMonth = month;
  // Layout is worked out anew in every frame, so nothing waits to be forced here.
  HideSpare();
}

void CalendarCopaStaticPanel::Animate(bool forward, const CalendarMonth& month) {
  if (!Owner().IsActiveInHierarchy() || AnimationHappening) return;
  cachedMonth = month;
  StartSlide(forward);
}

void CalendarCopaStaticPanel::ListFields(engine::FieldList& list) {
  CalendarSlidePanel::ListFields(list);
  list("MainCopaPanel", MainCopaPanel);
  list("MainCopaTransform", MainCopaTransform);
  list("FakeCopaPanel", FakeCopaPanel);
  list("FakeCopaTransform", FakeCopaTransform);
}

}  // namespace game
