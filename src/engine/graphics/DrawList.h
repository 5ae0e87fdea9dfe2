#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/PixelRect.h"

namespace engine {

/// One frame as plain data: triangles in pixels from the top left, back to front, to be drawn with
/// straight alpha and linear filtering. Equal lists give equal pictures.
struct DrawList {
  /// A run of `indices` that is drawn with one texture, or with none in plain colour.
  struct Batch {
    std::shared_ptr<const Texture> texture;
    std::uint64_t textureVersion = 0;
    /// Never empty, and within the frame.
    PixelRect clip;
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  int width = 0;
  int height = 0;
  std::vector<Batch> batches;
  /// Positions are finite.
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  bool operator==(const DrawList&) const = default;
};

/// Replaces the list with the screen as the tree stands now, reusing the list's memory. A graphic
/// that throws is logged and left out.
void BuildDrawList(DrawList& list);

/// The same for a choice of graphics.
void BuildDrawList(DrawList& list, std::span<const PlacedGraphic> graphics);

}  // namespace engine
