/*
 * Writes the month and year into a main and a spare text and slides them through the base class.
 * The last year and month given to Init or Animate are kept, and both the end of a slide and a
 * language change write the main text from them. The panel listens for language changes only while
 * enabled.
 */
#include "daily/DailyChallenge/CalendarYearStaticPanel.h"

#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "ui/Localization/DateTexts.h"
#include "ui/Localization/Localization.h"

namespace game {

std::string CalendarYearStaticPanel::Label(int Year, int Month) {
  return DateTexts::MonthAndYear(static_cast<unsigned>(Month), Year);
}

// Writes the text without storing the values. Init stores them too, so that a later language
// change repeats the right month.
void CalendarYearStaticPanel::ChangeMainPanelInstant(int Year, int Month) {
  if (MainYearText) MainYearText->text = Label(Year, Month);
}

void CalendarYearStaticPanel::Init(int Year, int Month) {
  year = Year;
  month = Month;
  ChangeMainPanelInstant(year, month);
}

void CalendarYearStaticPanel::Animate(bool forward, int Year, int Month) {
  // This flag belongs to the labels alone; the grid has its own.
  if (AnimationHappening) return;
  year = Year;
  month = Month;
  // Only the spare gets the new text here; the main one leaves the screen still showing the old
  // month.
  if (FakeYearText) FakeYearText->text = Label(year, month);
  StartSlide(forward);
}

void CalendarYearStaticPanel::ANIMATOR_FINISHANIM() { ChangeMainPanelInstant(year, month); }

void CalendarYearStaticPanel::languageChangedListener(Language) {
  ChangeMainPanelInstant(year, month);
}

void CalendarYearStaticPanel::OnEnabled() {
  // Removing first keeps a single registration, however often the panel is enabled.
  Localization::OnLanguageChange.Remove(this, &CalendarYearStaticPanel::languageChangedListener);
  Localization::OnLanguageChange.Add(this, &CalendarYearStaticPanel::languageChangedListener);
}

void CalendarYearStaticPanel::OnDisabled() {
  Localization::OnLanguageChange.Remove(this, &CalendarYearStaticPanel::languageChangedListener);
  // The base must still run: it lowers the flag, without which Animate would return early from
  // then on.
  CalendarSlidePanel::OnDisabled();
}

void CalendarYearStaticPanel::ListFields(engine::FieldList& list) {
  CalendarSlidePanel::ListFields(list);
  list("MainYearText", MainYearText);
  list("MainYearTransform", MainYearTransform);
  list("FakeYearText", FakeYearText);
  list("FakeYearTransform", FakeYearTransform);
}

}  // namespace game
