#include "ui/Localization/DateTexts.h"

#include "ui/Localization/Localization.h"

namespace game::DateTexts {

std::string Month(unsigned month) {
  return Localization::Translate("<MONTH_" + std::to_string(month) + ">");
}

std::string MonthAndYear(unsigned month, int year) {
  return Localization::Translate("<DATE_MONTH_YEAR>", {Month(month), std::to_string(year)});
}

std::string DayAndMonth(unsigned day, unsigned month) {
  // The form of a month that follows a day: lower case where the language writes it so, and in
  // Russian the genitive.
  const std::string name = Localization::Translate("<DATE_MONTH_" + std::to_string(month) + ">");
  // Some languages write the first of a month as an ordinal: "1er janvier", "1º de janeiro".
  const std::string number =
      day == 1 ? Localization::Translate("<DATE_FIRST_DAY>") : std::to_string(day);
  return Localization::Translate("<DATE_DAY_MONTH>", {number, name});
}

}  // namespace game::DateTexts
