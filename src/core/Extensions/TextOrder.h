#pragma once

#include <compare>
#include <string_view>

namespace game::Extensions {

/// The one alphabetical order of the game, the same on every machine: accents are ignored first,
/// so "Á" sorts with "A" and "Ё" with "Е", and code points settle the rest.
std::strong_ordering CompareTexts(std::string_view a, std::string_view b);

inline bool TextLess(std::string_view a, std::string_view b) { return CompareTexts(a, b) < 0; }

}  // namespace game::Extensions
