#pragma once

#include <string>

namespace game {

/// A day, a month or a year as the player's language writes them. Every language has its own order
/// and its own form of a month after a day ("29 de febrero", "29. Februar", "29 февраля"), so the
/// texts hold a pattern and both forms of each month's name.
namespace DateTexts {

/// A month alone, as it heads the calendar: "<MONTH_1>" to "<MONTH_12>".
std::string Month(unsigned month);
/// A month and its year, as they head the calendar: "February 2026", "Febrero de 2026".
std::string MonthAndYear(unsigned month, int year);
/// A day of a month, as a sentence writes it: "February 29", "29 de febrero", "29 février",
/// "29. Februar", "29 de fevereiro", "29 февраля"; and the first of a month "1er janvier".
std::string DayAndMonth(unsigned day, unsigned month);

}  // namespace DateTexts
}  // namespace game
