#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::Extensions {

/// Where `value` begins in `str`, counted in code points; matches do not overlap. Nothing for an
/// empty `value`.
std::optional<std::vector<int>> AllIndexesOf(std::string_view str, std::string_view value);

std::string ReverseString(std::string_view s);

/// The pieces between the separators, empty ones too: there is always at least one.
std::vector<std::string> Split(std::string_view s, char splitChar);

/// Reads a list such as "3, 10, 25". The first piece that is no number, even an empty one, is
/// logged as an error and ends the list.
std::vector<int> SplitIntoInts(std::string_view s, char splitChar);

}  // namespace game::Extensions
