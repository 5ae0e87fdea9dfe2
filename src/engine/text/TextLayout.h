#pragma once

#include <optional>
#include <vector>

#include "engine/layout/Alignment.h"
#include "engine/text/ShapedText.h"

namespace engine {

/// How a text is set in its box. Sizes are in the box's units.
struct TextFormat {
  float fontSize = 40;
  Alignment alignment = Alignment::Center;
  /// Times the usual distance from one line to the next.
  float lineSpacing = 1;
  /// Added between characters, as a share of their size.
  float letterSpacing = 0;
  /// A line that would be too wide ends at a blank, or within a word that alone is too wide.
  bool wrap = true;
  /// What does not fit is left out, though never the whole first line.
  bool truncate = false;
  /// In place of `fontSize`, takes the largest size in this range at which the text fits with no
  /// word broken. Sizes that tags give stay as they are.
  bool bestFit = false;
  float minFontSize = 24;
  float maxFontSize = 40;

  bool operator==(const TextFormat&) const = default;
};

/// Where everything in a text goes, in the space of its box. The screen has no say in it.
struct TextLayout {
  struct Character {
    /// Its left edge, at the top of its line.
    Vec2 position;
    /// 0 for what is not shown, such as a tag.
    float width = 0;
  };

  struct Line {
    /// The index of its first character.
    std::size_t start = 0;
    float top = 0;
    float height = 0;
    /// Without the blanks at its end.
    float width = 0;
  };

  struct PlacedGlyph {
    unsigned id = Glyph::kMissing;
    std::size_t line = 0;
    /// On the baseline.
    Vec2 origin;
    float size = 0;
    /// From a tag.
    std::optional<Color> color;
  };

  const Font* font = nullptr;
  /// The format's, or the one that best fit chose.
  float fontSize = 0;
  /// One for each code point, those of tags too, and then one for the place where the text ends.
  std::vector<Character> characters;
  /// At least one. Those that are truncated count too, here and in `size`.
  std::vector<Line> lines;
  /// What is drawn.
  std::vector<PlacedGlyph> glyphs;
  Vec2 size;
  bool overflows = false;
  bool breaksWord = false;
};

/// A box that has no width, or no height, sets no limit that way: the text is aligned around it.
TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Rect& box);

/// The `size` that LayOutText would give in a box of that size, for less work.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, Vec2 boxSize);

}  // namespace engine
