#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

/// The pixels for which a text's glyphs are rasterised.
struct GlyphGrid {
  /// Glyphs that are shown at a larger font size than this, in pixels, are stretched.
  static constexpr float kLargestFontSize = 512;

  /// From the text's local space to pixels.
  Affine fromLocal;
  /// These are, or lately were, the screen's own pixels, so glyphs are to be fitted to them.
  bool snaps = false;

  bool operator==(const GlyphGrid&) const = default;
};

/// Follows one text from frame to frame. At rest it gets the screen's own grid, and so is sharp at
/// any scale or angle. In motion it keeps the grid that it has, and so glides and costs nothing;
/// only when it has outgrown that does it get another, of a few sizes that all texts share.
class GlyphGridChooser {
 public:
  /// A shorter halt, as at the turning point of a pulse, is still part of the motion.
  static constexpr std::uint64_t kFramesToSettle = 8;

  const GlyphGrid& Choose(const Affine& toScreen, float fontSize);

 private:
  GlyphGrid grid_;
  Affine toScreen_;
  float fontSize_ = 0;
  /// The frame after the one that it was last shown in; 0 if there was none.
  std::uint64_t nextFrame_ = 0;
  std::uint64_t settlesAt_ = 0;
};

}  // namespace engine
