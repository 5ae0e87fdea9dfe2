/*
 * Searches, reverses and splits texts. Searching and reversing work on UTF-8 characters, while
 * splitting looks for a single byte, and the integer reader builds on Split.
 */
#include "core/Extensions/Texts.h"

#include "core/Trace.h"
#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"

namespace game::Extensions {

std::optional<std::vector<int>> AllIndexesOf(std::string_view str, std::string_view value) {
  // An empty text would be found again at the same place for ever, since the search below advances
  // by its length.
  if (value.empty()) return std::nullopt;
  const std::u32string text = engine::utf8::Decode(str);
  const std::u32string sought = engine::utf8::Decode(value);
  std::vector<int> indexes;
  // Going on after the whole match keeps matches apart: "aa" in "aaaa" gives 0 and 2.
  for (auto at = text.find(sought); at != text.npos; at = text.find(sought, at + sought.size())) {
    indexes.push_back(static_cast<int>(at));
  }
  return indexes;
}

std::string ReverseString(std::string_view s) { return engine::utf8::Reverse(s); }

std::vector<std::string> Split(std::string_view s, char splitChar) {
  std::vector<std::string> pieces;
  for (auto end = s.find(splitChar); end != s.npos; end = s.find(splitChar)) {
    pieces.emplace_back(s.substr(0, end));
    s.remove_prefix(end + 1);
  }
  // What follows the last separator, empty if the text ends with one: "a,,b," gives "a", "", "b"
  // and "".
  pieces.emplace_back(s);
  return pieces;
}

std::vector<int> SplitIntoInts(std::string_view s, char splitChar) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(s, splitChar)) {
    const auto number = engine::ParseNumber<int>(piece);
    if (!number) {
      Trace::LogErrorFormat(
          "Error al Deserializar {0} ¿lleva {1}? Error: \"{2}\" is not a 32-bit integer", s,
          splitChar, piece);
      // The numbers read so far are still returned: "3,x,5" gives only 3.
      break;
    }
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace game::Extensions
