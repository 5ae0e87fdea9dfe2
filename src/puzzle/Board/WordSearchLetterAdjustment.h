#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/base/Utf8.h"

namespace game {

/// The few capitals whose glyphs sit too high or too low in a cell, and how far to move them up.
class WordSearchLetterAdjustment {
 public:
  static const std::map<char32_t, float>& Dic() {
    static const std::map<char32_t, float> dic{{U'Ñ', 14}, {U'Ç', -18}, {U'Ö', 15}, {U'Ä', 19}};
    return dic;
  }

  /// For the first character of a letter's text; none for the others and for an empty text.
  static std::optional<float> OffsetOf(std::string_view letter) {
    const std::u32string decoded = engine::utf8::Decode(letter);
    if (decoded.empty()) return std::nullopt;
    const auto found = Dic().find(decoded.front());
    if (found == Dic().end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace game
