/*
 * Draws months in two grids: the main one directly, the spare one just before a slide. Animate
 * keeps a copy of what it was given, and the base class calls back at the end of the slide to draw
 * the same month in the main grid. The flag is shared by all panels of this class.
 */
#include "daily/DailyChallenge/CalendarStaticPanel.h"

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"

namespace game {

void CalendarStaticPanel::ChangeMainPanelInstant(const std::shared_ptr<LevelSession>& Session,
                                                 int Month, const std::vector<CalendarWeek>& weeks,
                                                 const CalendarClickAction& ClickAction,
                                                 bool USCulture) {
  if (MainCalendarPanel)
    MainCalendarPanel->Initialize(Session, Month, weeks, ClickAction, USCulture);
}

void CalendarStaticPanel::Animate(bool forward, const std::shared_ptr<LevelSession>& Session,
                                  int Month, const std::vector<CalendarWeek>& Weeks,
                                  const CalendarClickAction& ClickAction, bool USCulture) {
  // Checked before anything is stored: new values would otherwise end the running slide on a month
  // it never showed.
  if (AnimationHappening) return;
  weeks = Weeks;
  clickAction = ClickAction;
  usCulture = USCulture;
  month = Month;
  session = Session;
  // Filled before the slide starts, because the slide makes the spare visible at once.
  if (FakeCalendarPanel)
    FakeCalendarPanel->Initialize(Session, Month, Weeks, ClickAction, USCulture);
  StartSlide(forward);
}

void CalendarStaticPanel::ANIMATOR_FINISHANIM() {
  // Slide calls this before lowering the flag. A call with no slide running is ignored, as the
  // stored month may be unset or old.
  if (AnimationHappening) ChangeMainPanelInstant(session, month, weeks, clickAction, usCulture);
}

void CalendarStaticPanel::ListFields(engine::FieldList& list) {
  CalendarSlidePanel::ListFields(list);
  list("MainCalendarPanel", MainCalendarPanel);
  list("MainCalendarTransform", MainCalendarTransform);
  list("FakeCalendarPanel", FakeCalendarPanel);
  list("FakeCalendarTransform", FakeCalendarTransform);
}

}  // namespace game
