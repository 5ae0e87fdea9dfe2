/*
 * Meshes a texture, or what a camera sees, as one tinted patch, which is snapped to whole pixels
 * if it stands upright on the screen and gets soft edges if not.
 */
#include "engine/graphics/RawImage.h"

#include "engine/graphics/Patch.h"
#include "engine/graphics/PixelGrid.h"
#include "engine/objects/References.h"

namespace engine {

void RawImage::ListFields(FieldList& list) {
  Graphic::ListFields(list);
  list("camera", camera);
  list("uvMin", uv.min);
  list("uvMax", uv.max);
}

void RawImage::BuildMesh(Mesh& mesh, const PlacedGraphic& placed) {
  const auto shown = camera ? camera->LivePicture() : texture;
  // A camera without a picture shows nothing, not the plain rectangle that a missing texture
  // gives.
  if (camera && !shown) return;
  mesh.UseTexture(shown);

  const PixelGrid grid(placed.toScreen);
  const auto within = [](Vec2 point) { return Vec2{Clamp01(point.x), Clamp01(point.y)}; };
  Patch patch(grid.IsUpright() ? grid.SnapEdges(placed.rect) : placed.rect,
              {within(uv.min), within(uv.max)});
  if (!grid.IsUpright()) patch.Soften(grid.PixelsPerUnit());
  patch.AddTo(mesh, color.ToRgba8());
}

}  // namespace engine
