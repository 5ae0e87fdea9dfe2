#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// Pictures of glyphs, white on clear, packed into pages as they are first asked for.
///
/// Its memory is bounded: beyond kMostPages it forgets the oldest page. What is on a page is never
/// overwritten, so whoever still holds a forgotten one can go on showing it.
class GlyphAtlas {
 public:
  /// A page is sent to the graphics card anew for each frame that adds to it, so pages are small.
  static constexpr int kPageSide = 512;
  static constexpr std::size_t kMostPages = 32;

  struct Entry {
    /// Null for a glyph that covers nothing.
    std::shared_ptr<const Texture> page;
    /// In pixels from the glyph's origin. It has a clear rim, which keeps turned edges smooth.
    Rect bounds;
    Rect uv;
  };

  /// The one that all texts use.
  static GlyphAtlas& Shared();

  Entry Get(const Font& font, const GlyphPose& pose);

 private:
  /// A row of the newest page, filled from the left.
  struct Shelf {
    int x = 0;
    int y = 0;
    int height = 0;
  };

  Entry Add(const GlyphImage& image);
  /// Answers the top left corner of a free area on the newest page.
  std::pair<int, int> Reserve(int width, int height);
  void StartPage(int side);

  std::map<std::pair<const Font*, GlyphPose>, Entry> entries_;
  std::deque<std::shared_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
