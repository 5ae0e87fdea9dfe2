/*
 * Turns a text into glyphs while keeping one record for each of its code points. Hidden characters
 * are left out of what the font shapes, and an index table leads each glyph back to its source.
 * Advances are then summed per character.
 */
#include "engine/text/ShapedText.h"

#include "engine/base/Utf8.h"

namespace engine {
namespace {

using Kind = ShapedText::Kind;

Kind KindOf(const StyledCharacter& character) {
  constexpr std::u32string_view kNoBreakSpaces = U"\u00A0\u2007\u202F";
  const char32_t codePoint = character.codePoint;
  if (character.isTag) return Kind::Hidden;
  // Tested before the control characters, of which the line feed is one.
  if (codePoint == U'\n') return Kind::LineBreak;
  if (codePoint < U' ' && codePoint != U'\t') return Kind::Hidden;
  const bool holdsTogether = kNoBreakSpaces.find(codePoint) != std::u32string_view::npos;
  // Spaces that forbid a break count as ink, so no line ends at them.
  return utf8::IsSpace(codePoint) && !holdsTogether ? Kind::Blank : Kind::Ink;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const Font& typeface, bool richText)
    : font(&typeface) {
  // The font is not shown the tags, so that letters are kerned across them.
  std::u32string shown;
  std::vector<std::size_t> sourceOf;
  for (const StyledCharacter& styled : richText ? ParseRichText(text) : ParsePlainText(text)) {
    if (const Kind kind = KindOf(styled); kind != Kind::Hidden) {
      shown += kind == Kind::Blank ? U' ' : styled.codePoint;
      sourceOf.push_back(characters.size());
    }
    characters.push_back({styled});
  }

  for (Glyph glyph : font->Shape(shown)) {
    glyph.character = sourceOf[glyph.character];
    Character& character = characters[glyph.character];
    // Characters that receive no glyph keep the default `Hidden`, such as an accent merged into
    // its letter.
    character.kind = KindOf(character);
    // Must precede the addition below: it moves a later glyph of the same character past the
    // earlier ones. After an advance of 0.5, an offset of -0.3 becomes 0.2.
    glyph.offset.x += character.advance;
    if (character.kind != Kind::LineBreak) character.advance += glyph.advance;
    if (character.kind != Kind::Ink) continue;
    glyphs.push_back(glyph);
    if (glyph.id == Glyph::kMissing) missing += character.codePoint;
  }
}

std::string ShapedText::Shown() const {
  std::string shown;
  for (const Character& character : characters) {
    if (!character.isTag) shown += utf8::Encode(character.codePoint);
  }
  return shown;
}

}  // namespace engine
