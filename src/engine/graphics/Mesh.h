#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Rgba8 color;
  /// From (0, 0) at the texture's top left to (1, 1) at its bottom right.
  Vec2 uv;

  bool operator==(const Vertex&) const = default;
};

/// The triangles of one graphic, in its local space and in drawing order.
struct Mesh {
  /// The triangles from `firstIndex` up to the next part show one texture, or plain colour.
  struct Part {
    std::shared_ptr<const Texture> texture;
    std::size_t firstIndex = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  /// Triangles before the first part are of plain colour.
  std::vector<Part> parts;

  /// Applies to the triangles that are added from now on.
  void UseTexture(const std::shared_ptr<const Texture>& texture) {
    if (parts.empty() || parts.back().texture != texture)
      parts.push_back({texture, indices.size()});
  }

  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

  /// `uv.min` is the texture's point at the top left of `rect`, and `uv.max` at its bottom right.
  void AddQuad(const Rect& rect, Rgba8 color, const Rect& uv = {{0, 0}, {1, 1}}) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{{rect.min.x, rect.max.y}, color, uv.min},
                                     {rect.max, color, {uv.max.x, uv.min.y}},
                                     {{rect.max.x, rect.min.y}, color, uv.max},
                                     {rect.min, color, {uv.min.x, uv.max.y}}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  void Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
  }
};

}  // namespace engine
