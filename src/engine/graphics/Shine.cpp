/*
 * Lays a band of light over a graphic by adding clipped copies of the triangles in the mesh's last
 * part. Each corner gets its signed distance from the band's middle, the triangle is cut to either
 * half of the band, and the pieces go back into the mesh as fans. They show a white copy of the
 * texture, which is cached until the texture or its version changes.
 */
#include "engine/graphics/Shine.h"

#include <span>
#include <vector>

#include "engine/records/Record.h"

namespace engine {
namespace {

struct Corner {
  Vec2 position;
  Vec2 uv;
  float alpha;
  /// From -1 at the band's one edge to 1 at the other.
  float across;
};

using Polygon = std::vector<Corner>;

/// The part of a convex polygon where `across * side` is at least `limit`.
Polygon Beyond(const Polygon& polygon, float side, float limit) {
  // Walks the edges and adds a corner where one crosses the limit. With side 1 and limit 0, an
  // edge from -1 to 3 has depths -1 and 3, so t is -1 / -4 = 0.25.
  Polygon part;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float depthOfA = a.across * side - limit, depthOfB = b.across * side - limit;
    if (depthOfA >= 0) part.push_back(a);
    if ((depthOfA >= 0) == (depthOfB >= 0)) continue;
    const float t = depthOfA / (depthOfA - depthOfB);
    part.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t),
                    limit * side});
  }
  return part;
}

void AddLit(Mesh& mesh, const Polygon& polygon, Color light) {
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Corner& corner : polygon) {
    const float strength = light.a * corner.alpha * (1 - std::abs(corner.across));
    mesh.vertices.push_back({corner.position, light.WithAlpha(strength).ToRgba8(), corner.uv});
  }
  // A fan fits because the clipped piece stays convex; fewer than three corners add no triangle.
  for (int i = 2; i < std::ssize(polygon); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

}  // namespace

void Shine::ListFields(FieldList& list) {
  list("location", location);
  list("width", width);
  list("direction", direction);
  list("color", color);
}

void Shine::ModifyMesh(Mesh& mesh, const PlacedGraphic& placed) {
  if (!(location > 0 && location < 1 && width > 0) || placed.rect.Empty()) return;
  const Vec2 heading{std::cos(Radians(direction)), std::sin(Radians(direction))};
  const float way = Dot({std::abs(heading.x), std::abs(heading.y)}, placed.rect.Size());
  // With a way of 100 and a width of 0.3, location 0 puts the middle 65 before the centre. The
  // band reaches 15 to either side, so it ends 50 before the centre, right at the edge.
  const float middle = Dot(placed.rect.Center(), heading) + (location - 0.5f) * way * (1 + width);

  const Mesh::Part lit = mesh.parts.empty() ? Mesh::Part() : mesh.parts.back();
  // Fixed before the loop, which adds triangles of its own and must not light those too.
  const std::size_t end = mesh.indices.size();
  mesh.UseTexture(SilhouetteOf(lit.texture));
  for (std::size_t i = lit.firstIndex; i < end; i += 3) {
    Polygon triangle;
    for (const int index : std::span(mesh.indices).subspan(i, 3)) {
      const Vertex& vertex = mesh.vertices[index];
      triangle.push_back({vertex.position, vertex.uv, Color::From(vertex.color).a,
                          (Dot(vertex.position, heading) - middle) / (way * width / 2)});
    }
    // In halves, because the strength peaks at the middle: a triangle across the whole band would
    // otherwise have no corner there to carry the peak.
    for (const float side : {-1.0f, 1.0f}) {
      AddLit(mesh, Beyond(Beyond(triangle, side, 0), -side, -1), color);
    }
  }
}

std::shared_ptr<const Texture> Shine::SilhouetteOf(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return nullptr;
  if (texture != original_ || texture->Version() != originalVersion_) {
    Bitmap pixels = texture->Pixels();
    for (int y = 0; y < pixels.Height(); ++y) {
      for (Rgba8& pixel : std::span(pixels.Row(y), pixels.Width()))
        pixel = {255, 255, 255, pixel.a};
    }
    // Holding the texture keeps its address from being reused, which the pointer comparison above
    // relies on.
    original_ = texture;
    originalVersion_ = texture->Version();
    silhouette_ = std::make_shared<Texture>(std::move(pixels));
  }
  return silhouette_;
}

}  // namespace engine
