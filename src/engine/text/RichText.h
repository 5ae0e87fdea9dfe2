#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A code point of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t codePoint = 0;
  /// Part of a tag, and so not shown.
  bool isTag = false;
  std::optional<float> size = {};
  std::optional<Color> color = {};
};

/// One entry for each code point. `<size=48>` and `<color=#FFC53D>` hold until `</size>` and
/// `</color>` or the end, and may nest. A colour may also be a name from the palette, or else a
/// plain one such as "blue". Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// The same with no regard for tags.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace engine
