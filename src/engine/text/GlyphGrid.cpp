#include "engine/text/GlyphGrid.h"

#include "engine/tasks/Time.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 16;
/// Glyphs that are stretched more than this blur, and those that are shrunk more shimmer.
constexpr float kMostStretch = 1.1f;
constexpr float kMostShrink = 0.6f;

float LargerScale(const Affine& map) { return std::max(map.Scale().x, map.Scale().y); }

/// An upright grid that is at least as fine as `scale`. There are two to each doubling of the size.
GlyphGrid SharedGrid(float scale, float fontSize) {
  const float needed = std::clamp(scale * fontSize, kSmallestFontSize, GlyphGrid::kLargestFontSize);
  const float stepped = std::exp2(std::ceil(std::log2(needed) * 2) / 2) / fontSize;
  return {{{stepped, 0}, {0, stepped}, {}}, false};
}

}  // namespace

const GlyphGrid& GlyphGridChooser::Choose(const Affine& toScreen, float fontSize) {
  const std::uint64_t frame = Time::Frame();
  const bool resized = fontSize != fontSize_;
  const bool changed = resized || toScreen != toScreen_;
  // A text that was not shown a frame ago is not seen to move.
  if (changed && nextFrame_ != 0 && frame == nextFrame_) settlesAt_ = frame + kFramesToSettle;
  toScreen_ = toScreen;
  fontSize_ = fontSize;
  nextFrame_ = frame + 1;

  const bool atRest = frame >= settlesAt_;
  if (!changed && (!atRest || grid_ == GlyphGrid{toScreen, true})) return grid_;

  const float scale = LargerScale(toScreen);
  if (atRest && scale * fontSize <= GlyphGrid::kLargestFontSize) return grid_ = {toScreen, true};

  const float stretch = scale / LargerScale(grid_.fromLocal);
  const bool serves = !atRest && !resized && stretch >= kMostShrink && stretch <= kMostStretch &&
                      grid_.fromLocal.Inverse();
  if (!serves) grid_ = SharedGrid(scale, fontSize);
  return grid_;
}

}  // namespace engine
