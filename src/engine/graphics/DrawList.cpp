/*
 * Turns placed graphics into one list of triangles, in the order given. Each graphic's mesh is
 * built, altered by its effects, moved into the frame and faded, and is appended only if it may be
 * seen. One mesh serves all the graphics in turn, and neighbouring runs with the same texture and
 * clip share a batch.
 */
#include "engine/graphics/DrawList.h"

#include "engine/base/Log.h"
#include "engine/graphics/Placing.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Object.h"

namespace engine {
namespace {

void BuildFinalMesh(Mesh& mesh, const PlacedGraphic& placed) {
  mesh.Clear();
  placed.graphic->BuildMesh(mesh, placed);
  // Effects run in the order of the components, each on the mesh that the one before it left.
  for (const auto& component : placed.graphic->Owner().Components()) {
    auto* effect = component->As<MeshEffect>();
    if (effect && effect->IsLive()) effect->ModifyMesh(mesh, placed);
  }
}

/// Moves a mesh into the frame and fades it; false if nothing of it would be seen.
bool MoveToFrame(Mesh& mesh, const Affine& toFrame, float alpha, const Rect& clip) {
  // Starts inside out, from the clip's far corner to its near one, so that only vertices can open
  // it.
  Rect bounds{clip.max, clip.min};
  bool visible = false;
  for (Vertex& vertex : mesh.vertices) {
    vertex.position = toFrame.Point(vertex.position);
    // The sum is infinite or NaN if either coordinate is, so one test covers both. A single such
    // vertex drops the whole mesh, which keeps the list's positions finite.
    if (!std::isfinite(vertex.position.x + vertex.position.y)) return false;
    // Rounding can make a faint vertex invisible: 100 at an alpha of 0.004 gives 0.4, which
    // becomes 0 and no longer counts as visible below.
    if (alpha < 1)
      vertex.color.a =
          static_cast<std::uint8_t>(std::lround(static_cast<float>(vertex.color.a) * alpha));
    bounds = bounds.Including(vertex.position);
    visible |= vertex.color.a > 0;
  }
  return visible && !bounds.Intersection(clip).Empty();
}

void AddBatch(DrawList& list, const std::shared_ptr<const Texture>& texture, const PixelRect& clip,
              std::size_t indexCount) {
  if (indexCount == 0) return;
  auto& batches = list.batches;
  // Only the last batch may grow; joining an earlier one would break the back-to-front order.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    // Batches lie end to end in `indices`, so they have to be added in the order of their indices.
    const int first = batches.empty() ? 0 : batches.back().firstIndex + batches.back().indexCount;
    batches.push_back({texture, 0, clip, first, 0});
  }
  batches.back().indexCount += static_cast<int>(indexCount);
}

void Append(DrawList& list, Mesh& mesh, const PixelRect& clip) {
  // A mesh counts from its own first vertex: with 8 vertices already in the list, its index 2
  // becomes 10. This has to happen before its vertices are inserted, while the size is still the
  // old one.
  for (int& index : mesh.indices) index += static_cast<int>(list.vertices.size());
  list.vertices.insert(list.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  list.indices.insert(list.indices.end(), mesh.indices.begin(), mesh.indices.end());

  const auto startOf = [&](std::size_t part) {
    return part < mesh.parts.size() ? mesh.parts[part].firstIndex : mesh.indices.size();
  };
  // Indices before the first part are drawn without a texture. With parts that start at 6 and 18
  // of 30 indices, the runs are 6, 12 and 12 long.
  AddBatch(list, nullptr, clip, startOf(0));
  for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
    AddBatch(list, mesh.parts[part].texture, clip, startOf(part + 1) - startOf(part));
  }
}

}  // namespace

void BuildDrawList(DrawList& list) { BuildDrawList(list, PlaceGraphics()); }

void BuildDrawList(DrawList& list, std::span<const PlacedGraphic> graphics) {
  list.width = RoundToInt(Screen::Size().x);
  list.height = RoundToInt(Screen::Size().y);
  list.batches.clear();
  list.vertices.clear();
  list.indices.clear();

  // Turns the upward y of the screen into the downward y of the frame: at a height of 100, 30
  // becomes 70.
  const Affine flip{{1, 0}, {0, -1}, {0, Screen::Size().y}};
  Mesh mesh;
  Rect lastClip;
  PixelRect clip;
  for (const PlacedGraphic& placed : graphics) {
    if (placed.clip != lastClip) {
      lastClip = placed.clip;
      clip = PixelRect::Nearest(placed.clip, list.width, list.height);
    }
    // A cross product of 0 means that the graphic is squashed to a line or a point and covers no
    // area.
    const bool flat = Cross(placed.toScreen.xAxis, placed.toScreen.yAxis) == 0;
    if (placed.alpha <= 0 || flat || clip.Empty()) continue;

    const auto describe = [&] { return "Cannot draw " + placed.graphic->Describe(); };
    // Nothing reaches the list before the build has succeeded, and the next build clears whatever
    // a failed one left in the mesh.
    if (LogFailure(describe, [&] { BuildFinalMesh(mesh, placed); }) &&
        MoveToFrame(mesh, flip * placed.toScreen, placed.alpha, clip.ToRect())) {
      Append(list, mesh, clip);
    }
  }
  // Last, because a later graphic may add to a texture that an earlier one shows.
  for (DrawList::Batch& batch : list.batches) {
    if (batch.texture) batch.textureVersion = batch.texture->Version();
  }
}

}  // namespace engine
