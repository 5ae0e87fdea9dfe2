/*
 * Breaks shaped text into lines and places its characters and glyphs in a box. A Paragraph does
 * the breaking for one font size as it is built, by TakeLine and AddLine in turn, and Place then
 * turns its lines into positions. For best fit, BreakIntoLines builds Paragraphs at several sizes
 * and keeps one. Truncation withholds glyphs alone: characters and lines are still recorded in
 * full.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using Kind = ShapedText::Kind;

/// Sizes pick up rounding errors on their way through transforms, and a box that was given a text's
/// own size must still hold it.
constexpr float kSlack = 0.05f;
constexpr float kLargestSize = 10'000;

float UsableSize(float size) { return size > 0 ? std::min(size, kLargestSize) : 0; }

// A box of 100 gets room 100.05; one of 0.05 or less counts as having no extent and sets no limit.
float Room(float extent) {
  return extent > kSlack ? extent + kSlack : std::numeric_limits<float>::infinity();
}

/// A text broken into lines at one font size.
class Paragraph {
 public:
  Paragraph(const ShapedText& text, const TextFormat& format, Vec2 boxSize, float fontSize)
      : text_(&text),
        format_(&format),
        room_{Room(boxSize.x), Room(boxSize.y)},
        fontSize_(UsableSize(fontSize)) {
    std::size_t start = 0;
    do {
      AddLine(TakeLine(start));
      start = lines_.back().end;
    } while (start < text.characters.size() || lines_.back().ending == Ending::LineBreak);
  }

  Vec2 Size() const { return size_; }
  bool Overflows() const { return size_.x > room_.x || size_.y > room_.y; }
  bool BreaksWord() const {
    return std::ranges::find(lines_, Ending::WithinWord, &Line::ending) != lines_.end();
  }
  bool Fits() const { return !Overflows() && !BreaksWord(); }

  TextLayout Place(const Rect& box) const {
    TextLayout layout{text_->font, fontSize_, {}, {}, {}, size_, Overflows(), BreaksWord()};
    const Vec2 before = SpareRoomBefore(format_->alignment);
    // Lines cut off at the bottom do not count, so that those shown are aligned by their own
    // height.
    const float height = format_->truncate ? HeightOfLinesThatFit() : size_.y;
    const float top = box.max.y - (box.Height() - height) * before.y;

    Vec2 pen;
    for (const Line& line : lines_) {
      pen = {box.min.x + (box.Width() - line.width) * before.x, top - line.depth};
      layout.lines.push_back({line.start, pen.y, HeightOf(line), line.width});
      for (std::size_t i = line.start; i < line.end; ++i) {
        layout.characters.push_back({pen, WidthOf(i)});
        pen.x += StepOf(i);
      }
    }
    // The text's end, just after the last character; an empty text has this entry alone.
    layout.characters.push_back({pen, 0});
    PlaceGlyphs(layout, {box.min - Vec2{kSlack, kSlack}, box.max + Vec2{kSlack, kSlack}});
    return layout;
  }

 private:
  enum class Ending { EndOfText, LineBreak, Blank, WithinWord };

  struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
    Ending ending = Ending::EndOfText;
    float width = 0;
    /// The largest on it.
    float fontSize = 0;
    /// Of its top, below the top of the first line.
    float depth = 0;
  };

  Kind KindOf(std::size_t i) const { return text_->characters[i].kind; }
  float SizeOf(std::size_t i) const {
    return UsableSize(text_->characters[i].size.value_or(fontSize_));
  }
  float WidthOf(std::size_t i) const { return text_->characters[i].advance * SizeOf(i); }
  // Characters without width, such as tags, get no letter spacing either, or they would leave
  // gaps.
  float StepOf(std::size_t i) const {
    return WidthOf(i) > 0 ? WidthOf(i) + format_->letterSpacing * SizeOf(i) : 0;
  }
  float HeightOf(const Line& line) const { return text_->font->LineHeight() * line.fontSize; }
  float BottomOf(const Line& line) const { return line.depth + HeightOf(line); }

  /// Takes at least one character, if there is any.
  Line TakeLine(std::size_t start) const {
    // Where to break if a later word is too wide. With room for 50 and characters 10 wide, in "aaa
    // bbb" the second b would reach 60, so the line ends after the blank, with a width of 30.
    std::optional<Line> upToLastBlank;
    float pen = 0;
    float width = 0;
    for (std::size_t i = start; i < text_->characters.size(); ++i) {
      if (KindOf(i) == Kind::LineBreak) return {start, i + 1, Ending::LineBreak, width};
      if (KindOf(i) == Kind::Blank && width > 0)
        upToLastBlank = {start, i + 1, Ending::Blank, width};
      if (KindOf(i) == Kind::Ink) {
        // The test for width lets a line's first ink in however narrow the room is, so a break
        // cannot leave a line empty and the constructor's loop ends.
        if (format_->wrap && width > 0 && pen + WidthOf(i) > room_.x) {
          return upToLastBlank.value_or(Line{start, i, Ending::WithinWord, width});
        }
        width = pen + WidthOf(i);
      }
      pen += StepOf(i);
    }
    return {start, text_->characters.size(), Ending::EndOfText, width};
  }

  void AddLine(Line line) {
    for (std::size_t i = line.start; i < line.end; ++i) {
      if (KindOf(i) == Kind::Ink) line.fontSize = std::max(line.fontSize, SizeOf(i));
    }
    if (line.fontSize == 0) line.fontSize = fontSize_;
    if (!lines_.empty()) {
      line.depth = lines_.back().depth + HeightOf(lines_.back()) * format_->lineSpacing;
    }
    // With tight line spacing a small last line can end higher than a large one before it, hence
    // the maximum.
    size_ = {std::max(size_.x, line.width), std::max(size_.y, BottomOf(line))};
    lines_.push_back(line);
  }

  bool LineFits(const Line& line) const { return line.start == 0 || BottomOf(line) <= room_.y; }

  float HeightOfLinesThatFit() const {
    float height = 0;
    for (const Line& line : lines_) {
      if (LineFits(line)) height = BottomOf(line);
    }
    return height;
  }

  bool CharacterFits(const TextLayout::Character& character, const Rect& box) const {
    const float left = character.position.x;
    return std::isinf(room_.x) || (left >= box.min.x && left + character.width <= box.max.x);
  }

  void PlaceGlyphs(TextLayout& layout, const Rect& box) const {
    // Moves forward only, which relies on the glyphs being in the order of their characters.
    std::size_t line = 0;
    for (const Glyph& glyph : text_->glyphs) {
      while (glyph.character >= lines_[line].end) ++line;
      const TextLayout::Character& character = layout.characters[glyph.character];
      if (format_->truncate && !(LineFits(lines_[line]) && CharacterFits(character, box))) continue;

      const float size = SizeOf(glyph.character);
      // Uses the line's largest size, not the glyph's, so that mixed sizes stand on one baseline.
      const Vec2 toBaseline{0, -text_->font->Ascent() * lines_[line].fontSize};
      layout.glyphs.push_back({glyph.id, line,
                               character.position + toBaseline + glyph.offset * size, size,
                               text_->characters[glyph.character].color});
    }
  }

  const ShapedText* text_;
  const TextFormat* format_;
  Vec2 room_;
  float fontSize_;
  std::vector<Line> lines_;
  Vec2 size_;
};

Paragraph BreakIntoLines(const ShapedText& text, const TextFormat& format, Vec2 boxSize) {
  const auto atSize = [&](float fontSize) { return Paragraph(text, format, boxSize, fontSize); };
  Paragraph largest = atSize(format.bestFit ? format.maxFontSize : format.fontSize);
  if (!format.bestFit || largest.Fits()) return largest;

  // Only whole sizes are tried in between, so that texts of about one length share their glyphs.
  float tooLarge = UsableSize(format.maxFontSize);
  // The search does not test the smallest size, which is used even if the text overflows at it.
  // From 24 to 40, where 30 is the largest that fits, 32 fails, 28 and 30 fit, 31 fails, and 30 is
  // left.
  float best = std::min(UsableSize(format.minFontSize), tooLarge);
  while (std::floor(best) + 1 < tooLarge) {
    const float middle = std::max(std::floor(best) + 1, std::floor((best + tooLarge) / 2));
    (atSize(middle).Fits() ? best : tooLarge) = middle;
  }
  return atSize(best);
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Rect& box) {
  return BreakIntoLines(text, format, box.Size()).Place(box);
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, Vec2 boxSize) {
  return BreakIntoLines(text, format, boxSize).Size();
}

}  // namespace engine
