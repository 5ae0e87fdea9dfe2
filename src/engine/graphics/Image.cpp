/*
 * Builds the triangles of a sprite or a plain rectangle. BuildMesh finds where the whole picture
 * lies, has the raster made for the pixels it covers, then snaps, slices, crops and softens one
 * Patch. Lengths are in local units until `density`, the pixels per unit, turns them into pixels.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/Patch.h"
#include "engine/graphics/PixelGrid.h"

namespace engine {
namespace {

/// However small its corners are shown, a sliced sprite needs whole texels in its middle.
Vec2 WithRoomForSlices(Vec2 pixels) {
  constexpr float kSmallest = 16;
  return {std::max(pixels.x, kSmallest), std::max(pixels.y, kSmallest)};
}

}  // namespace

void Image::ListFields(FieldList& list) {
  Graphic::ListFields(list);
  list("sprite", sprite);
  list("fit", fit);
  list("borderScale", borderScale);
  list("fill", fill);
  list("fillFrom", fillFrom);
  list("snapsToPixels", snapsToPixels);
}

void Image::BuildMesh(Mesh& mesh, const PlacedGraphic& placed) {
  if (placed.rect.Empty() || !(fill > 0)) return;
  const PixelGrid grid(placed.toScreen);
  const Vec2 density = grid.PixelsPerUnit();
  const bool sliced = IsSliced();
  Rect area = PictureArea(placed.rect);
  const Vec2 unstretched = sliced ? UnstretchedSize(area) : area.Size();
  const Vec2 pixels = unstretched * density;
  if (sprite) {
    raster_.Update(sprite, sliced ? WithRoomForSlices(pixels) : pixels);
    mesh.UseTexture(raster_.Get());
  }

  const bool snaps = snapsToPixels && grid.IsUpright() && !(sprite && raster_.IsResizing());
  // An unsliced sprite keeps its size, because the raster was made for the size before snapping.
  if (snaps) area = sprite && !sliced ? grid.SnapKeepingSize(area) : grid.SnapEdges(area);
  Patch patch = sprite ? Patch(area, sprite->Uv()) : Patch(area);
  if (sliced) {
    // Whole pixels, turned back into units: at 2 pixels per unit, 10.3 units are 20.6 pixels,
    // which round to 21 and give 10.5 units.
    const Vec2 whole{std::rint(pixels.x) / density.x, std::rint(pixels.y) / density.y};
    Slice(patch, snaps ? whole : unstretched);
  }
  if (fill < 1 || fit == Fit::Cover) {
    const Rect window = Window(placed.rect, area);
    patch.Crop(snaps ? grid.SnapEdges(window) : window);
  }
  if (!snaps) patch.Soften(density);
  patch.AddTo(mesh, color.ToRgba8());
}

SizeRequest Image::RequestSize(Axis axis) {
  return sprite && !IsSliced() ? SizeRequest{.preferred = sprite->Size()[axis]} : SizeRequest{};
}

Rect Image::PictureArea(const Rect& rect) const {
  if (!sprite || fit == Fit::Stretch) return rect;
  // A sprite of 100 by 50 in a rectangle of 200 by 200 has the factors 2 and 4: Contain makes it
  // 200 by 100, Cover 400 by 200.
  const float byWidth = rect.Width() / sprite->Size().x;
  const float byHeight = rect.Height() / sprite->Size().y;
  const Vec2 size = sprite->Size() * (fit == Fit::Contain ? std::min(byWidth, byHeight)
                                                          : std::max(byWidth, byHeight));
  return Rect::FromSize(rect.Center() - size / 2, size);
}

Vec2 Image::UnstretchedSize(const Rect& area) const {
  const Vec2 border = sprite->Border().Total();
  float scale = borderScale > 0 ? borderScale : 0;
  // Both axes share the smallest scale. Borders of 40 in an area 30 wide lower it to 0.75, so a
  // sprite 100 wide counts as 75.
  if (border.x > 0) scale = std::min(scale, area.Width() / border.x);
  if (border.y > 0) scale = std::min(scale, area.Height() / border.y);
  return {border.x > 0 ? sprite->Size().x * scale : area.Width(),
          border.y > 0 ? sprite->Size().y * scale : area.Height()};
}

Rect Image::Window(const Rect& rect, const Rect& area) const {
  Rect window = fit == Fit::Cover ? rect : area;
  const Axis axis = fillFrom == Side::Left || fillFrom == Side::Right ? Axis::X : Axis::Y;
  // The edge on the `fillFrom` side stays and the opposite one moves: from 0 to 200 with a fill of
  // 0.25, Left keeps 0 to 50 and Right 150 to 200.
  if (fillFrom == Side::Left || fillFrom == Side::Bottom) {
    window.max[axis] = Lerp(window.min[axis], window.max[axis], fill);
  } else {
    window.min[axis] = Lerp(window.max[axis], window.min[axis], fill);
  }
  return window;
}

void Image::Slice(Patch& patch, Vec2 unstretched) const {
  const auto slice = [&](Axis axis, float low, float high) {
    if (low + high == 0) return;
    // The cuts lie a texel inside the middle, so that no texel of the border is drawn out with it.
    const float texel = 1 / raster_.Get()->Pixels().Size()[axis];
    const float size = sprite->Size()[axis];
    // At most half the middle, so that the two cuts never cross. With size 100, borders of 20 and
    // 50 texels, the margin is 0.03 and the low cut lies at 0.23.
    const float margin = std::min(1.5f * texel, (size - low - high) / size / 2);
    const float lowShare = low / size + margin, highShare = high / size + margin;
    patch.Slice(axis, lowShare * unstretched[axis], lowShare, highShare * unstretched[axis],
                highShare);
  };
  const Insets border = sprite->Border();
  slice(Axis::X, border.left, border.right);
  slice(Axis::Y, border.bottom, border.top);
}

}  // namespace engine
