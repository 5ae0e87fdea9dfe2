/*
 * Turns the two milestone texts into lists of numbers. Each accessor parses on first use and keeps
 * the result, so a later change to the text is not picked up.
 */
#include "services/Analytics/AnalyticsSessionRCSettings.h"

#include <charconv>

#include "core/Trace.h"

namespace game {
namespace {

/// The digits of a piece: a whole number may stand between blanks and carry a plus sign, as in
/// "5, 10, +15".
std::string_view Number(std::string_view piece) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = piece.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  piece = piece.substr(first, piece.find_last_not_of(blanks) + 1 - first);
  // std::from_chars accepts no plus sign, so it is dropped here. "+-5" keeps its plus and fails,
  // instead of passing as -5.
  if (piece.size() > 1 && piece[0] == '+' && piece[1] != '-') piece.remove_prefix(1);
  return piece;
}

}  // namespace

const std::vector<int>& AnalyticsSessionRCSettings::SessionTime() {
  if (!sTimes) sTimes = parseArray(sessionTime);
  return *sTimes;
}

const std::vector<int>& AnalyticsSessionRCSettings::SessionAmount() {
  if (!sAmounts) sAmounts = parseArray(sessionAmount);
  return *sAmounts;
}

std::vector<int> AnalyticsSessionRCSettings::parseArray(std::string_view text) {
  char separator = ',';
  // The order of candidates decides, not their place in the text: "1;2,3" splits at the comma, and
  // "1;2" then counts as 0.
  for (const char candidate : {',', ';', '|', '.'}) {
    if (text.find(candidate) != std::string_view::npos) {
      separator = candidate;
      break;
    }
  }
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Without a further separator the length is huge, and substr cuts it to the rest. Empty text
    // still gives one piece, hence one 0.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  std::vector<int> values(pieces.size(), 0);
  for (std::size_t spot = 0; spot < pieces.size(); ++spot) {
    const std::string_view piece = Number(pieces[spot]);
    int value = 0;
    const auto [end, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (failure != std::errc() || end != piece.data() + piece.size()) continue;
    values[spot] = value;
    if (value < 0) {
      // The same words for both lists, as the reports have always had them.
      Trace::LogError("Error while parsing sessionTime in ANALYTICS_SESSION: value at spot " +
                      std::to_string(spot) + " might be non-Integer");
      // The negative value itself stays in the list.
      break;
    }
  }
  return values;
}

}  // namespace game
