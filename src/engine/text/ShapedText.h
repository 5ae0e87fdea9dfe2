#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// A text as the glyphs of one font: the part of layout that holds at every size and in every box.
struct ShapedText {
  enum class Kind {
    /// A tag, a control character, or an accent that has joined its letter.
    Hidden,
    Ink,
    /// A line may end after it.
    Blank,
    LineBreak,
  };

  struct Character : StyledCharacter {
    Kind kind = Kind::Hidden;
    /// As a share of its size.
    float advance = 0;
  };

  ShapedText(std::string_view text, const Font& typeface, bool richText);

  /// The text without its tags.
  std::string Shown() const;

  const Font* font;
  /// One for each code point.
  std::vector<Character> characters;
  /// Those of the ink, in order. Their offsets count from their character's origin.
  std::vector<Glyph> glyphs;
  /// The characters that the font has no glyph for.
  std::u32string missing;
};

}  // namespace engine
