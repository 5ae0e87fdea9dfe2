/*
 * Caches rasterised glyphs by font and pose, and packs new ones onto shelves of the newest page. A
 * miss goes from `Get` through `Add` to `Reserve`, which may start a page; the shelves describe
 * the newest page alone, so older pages receive nothing more.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kRim = 1;
/// Shelves come in heights that are multiples of this, so that similar glyphs share them.
constexpr int kShelfStep = 8;

Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Get(const Font& font, const GlyphPose& pose) {
  const std::pair key{&font, pose};
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const GlyphImage image = font.Rasterize(pose);
  if (image.coverage.empty()) return {};
  return entries_.emplace(key, Add(image)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image) {
  const int width = image.width + 2 * kRim;
  const int height = image.height + 2 * kRim;
  // This comes before `pages_.back()` is read, since it may add the page that the glyph goes on.
  const auto [left, top] = Reserve(width, height);

  Bitmap& pixels = pages_.back()->Edit();
  auto coverage = image.coverage.begin();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      pixels.At(left + kRim + x, top + kRim + y).a = *coverage++;
  }

  const Vec2 size = Point(width, height);
  const auto side = static_cast<float>(pixels.Width());
  // `top` measures upward to the glyph's upper edge. With a top of 20 and 21 rows, the height with
  // rims is 23 and the lower edge lies at 20 + 1 - 23 = -2.
  return {pages_.back(), Rect::FromSize(Point(image.left - kRim, image.top + kRim - height), size),
          Rect::FromSize(Point(left, top) / side, size / side)};
}

std::pair<int, int> GlyphAtlas::Reserve(int width, int height) {
  // Rounds up: 23 becomes 24. Such a glyph may use shelves from 24 to 36 high, which limits the
  // space wasted above it.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const int side = pages_.empty() ? 0 : pages_.back()->Pixels().Width();
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (suits && shelf.x + width <= side) return {std::exchange(shelf.x, shelf.x + width), shelf.y};
  }

  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  // With no page yet, `side` is 0, so this also starts the first one.
  if (width > side || top + shelfHeight > side) {
    StartPage(std::max({kPageSide, width, shelfHeight}));
    top = 0;
  }
  shelves_.push_back({width, top, shelfHeight});
  return {0, top};
}

void GlyphAtlas::StartPage(int side) {
  if (pages_.size() == kMostPages) {
    // Entries must go before their page is popped, or lookups would keep finding it and hold its
    // memory.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == pages_.front(); });
    pages_.pop_front();
  }
  pages_.push_back(std::make_shared<Texture>(Bitmap(side, side, {255, 255, 255, 0})));
  shelves_.clear();
}

}  // namespace engine
