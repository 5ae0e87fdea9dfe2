#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scenes/Resources.h"

namespace engine {

/// One of a font's shapes, as it stands among its neighbours. Lengths are shares of the font size.
struct Glyph {
  /// The shape that stands for a character which the font lacks.
  static constexpr unsigned kMissing = 0;

  unsigned id = kMissing;
  /// The index of the code point that it shows.
  std::size_t character = 0;
  /// Kerning included.
  float advance = 0;
  Vec2 offset;
};

/// How a glyph is to be turned into pixels. Lengths are in 64ths of a pixel.
struct GlyphPose {
  static constexpr int kPixel = 64;

  struct Vector {
    int x = 0;
    int y = 0;

    auto operator<=>(const Vector&) const = default;
  };

  unsigned id = Glyph::kMissing;
  /// Where one font size to the right, and one upward, land.
  Vector xAxis;
  Vector yAxis;
  /// Of the glyph's origin from the corner of a pixel.
  Vector shift;
  /// By how much the shape is grown all round, to be an outline.
  int growth = 0;

  auto operator<=>(const GlyphPose&) const = default;
};

/// How much of each pixel a glyph covers.
struct GlyphImage {
  /// Of its top left corner from the glyph's origin; y grows upward.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  /// Row by row from the top.
  std::vector<std::uint8_t> coverage;
};

/// A typeface in one weight. assets/fonts/NAME.json gives its "file", the Debian "package" that
/// installs that, and its "lineHeight". Main thread only.
class Font : public Asset {
 public:
  static std::shared_ptr<Font> LoadAsset(const std::string& name);
  /// The font "Body", for texts that name none. Throws DataError if it cannot be loaded.
  static const Font& Default();

  ~Font() override;

  /// As shares of the font size.
  float LineHeight() const { return lineHeight_; }
  /// From the top of a line down to its baseline. Capitals have as much room above as below.
  float Ascent() const { return (lineHeight_ + capitalHeight_) / 2; }

  bool HasGlyph(char32_t codePoint) const;
  /// The width of a character on its own; 0 if the font lacks it.
  float Advance(char32_t codePoint, float fontSize) const;

  /// The glyphs of a text from left to right, kerned, with accents on their letters. Letters are
  /// never joined into ligatures, so that each keeps a place of its own.
  std::vector<Glyph> Shape(std::u32string_view text) const;
  /// Empty for a blank.
  GlyphImage Rasterize(const GlyphPose& pose) const;

 private:
  struct Face;

  Font(std::unique_ptr<Face> face, float lineHeight);

  std::unique_ptr<Face> face_;
  float lineHeight_;
  float capitalHeight_;
};

}  // namespace engine
