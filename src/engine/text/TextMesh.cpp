#include "engine/text/TextMesh.h"

#include <span>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Below this font size in pixels, putting letters on whole pixels would space them unevenly. They
/// are then rasterised at quarters of a pixel.
constexpr float kQuarterPixelsBelow = 64;

Vec2 Rounded(Vec2 point, float step) {
  return Vec2{std::floor(point.x / step + 0.5f), std::floor(point.y / step + 0.5f)} * step;
}

/// To an eighth of a pixel, so that sizes which differ by a rounding error share their glyphs.
int PoseLength(float pixels) { return RoundToInt(pixels * 8) * (GlyphPose::kPixel / 8); }
GlyphPose::Vector PoseVector(Vec2 pixels) { return {PoseLength(pixels.x), PoseLength(pixels.y)}; }

/// Adds glyphs to a mesh, as quads that are upright on a pixel grid.
class GlyphPainter {
 public:
  GlyphPainter(Mesh& mesh, const TextLayout& layout, const GlyphGrid& grid, const Affine& toLocal)
      : mesh_(mesh), layout_(layout), grid_(grid), toLocal_(toLocal) {}

  /// `colorOf` is given each PlacedGlyph.
  template <class ColorOf>
  void AddAll(float growth, ColorOf colorOf) {
    std::optional<std::size_t> line;
    Vec2 nudge;
    for (const TextLayout::PlacedGlyph& glyph : layout_.glyphs) {
      const Vec2 origin = grid_.fromLocal.Point(glyph.origin);
      // Each line begins on a pixel's corner, so a word looks the same wherever it stands.
      if (grid_.snaps && std::exchange(line, glyph.line) != glyph.line) {
        nudge = Rounded(origin, 1) - origin;
      }
      Add(glyph, origin + nudge, growth, colorOf(glyph).ToRgba8());
    }
  }

 private:
  void Add(const TextLayout::PlacedGlyph& glyph, Vec2 origin, float growth, Rgba8 color) {
    const Affine& map = grid_.fromLocal;
    const float fontPixels = glyph.size * std::max(map.Scale().x, map.Scale().y);
    if (!(fontPixels > 0)) return;
    const float stretch = std::max(1.0f, fontPixels / GlyphGrid::kLargestFontSize);
    const float size = glyph.size / stretch;

    GlyphPose pose{glyph.id, PoseVector(map.xAxis * size), PoseVector(map.yAxis * size), {}};
    pose.growth = PoseLength(Clamp01(growth / glyph.size) * fontPixels / stretch);
    if (grid_.snaps) {
      const Vec2 exact = Rounded(origin, fontPixels < kQuarterPixelsBelow ? 0.25f : 1);
      origin = {std::floor(exact.x), std::floor(exact.y)};
      pose.shift = PoseVector(exact - origin);
    }

    const auto [page, bounds, uv] = GlyphAtlas::Shared().Get(*layout_.font, pose);
    if (!page) return;
    mesh_.UseTexture(page);
    mesh_.AddQuad({origin + bounds.min * stretch, origin + bounds.max * stretch}, color, uv);
    for (Vertex& corner : std::span(mesh_.vertices).last(4)) {
      corner.position = toLocal_.Point(corner.position);
    }
  }

  Mesh& mesh_;
  const TextLayout& layout_;
  const GlyphGrid& grid_;
  Affine toLocal_;
};

void Paint(Mesh& mesh, const TextLayout& layout, const TextPaint& paint, const GlyphGrid& grid) {
  const auto toLocal = grid.fromLocal.Inverse();
  if (!toLocal) return;

  // A tag's colour replaces the text's, but fades with it; so does the outline with its letter.
  const auto fill = [&](const TextLayout::PlacedGlyph& glyph) {
    return glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color;
  };
  const auto outline = [&](const TextLayout::PlacedGlyph& glyph) {
    return paint.outlineColor.WithAlpha(paint.outlineColor.a * fill(glyph).a);
  };
  GlyphPainter painter(mesh, layout, grid, *toLocal);
  if (paint.outlineWidth > 0) painter.AddAll(paint.outlineWidth, outline);
  painter.AddAll(0, fill);
}

}  // namespace

void TextMesh::CopyTo(Mesh& mesh, const TextLayout& layout, const TextPaint& paint,
                      const Affine& toScreen) {
  const GlyphGrid& grid = chooser_.Choose(toScreen, layout.fontSize);
  if (valid_ && grid == grid_ && paint == paint_ && Restore(mesh)) return;

  Paint(mesh, layout, paint, grid);
  Keep(mesh);
  grid_ = grid;
  paint_ = paint;
  valid_ = true;
}

void TextMesh::Keep(const Mesh& mesh) {
  vertices_ = mesh.vertices;
  indices_ = mesh.indices;
  parts_.clear();
  for (const Mesh::Part& part : mesh.parts) parts_.push_back({part.texture, part.firstIndex});
}

bool TextMesh::Restore(Mesh& mesh) const {
  if (std::ranges::any_of(parts_, [](const Part& part) { return part.page.expired(); })) {
    return false;
  }
  mesh.vertices = vertices_;
  mesh.indices = indices_;
  for (const Part& part : parts_) mesh.parts.push_back({part.page.lock(), part.firstIndex});
  return true;
}

}  // namespace engine
