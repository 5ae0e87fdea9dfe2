/*
 * Holds a picture's rectangle as two ordered lists of cuts, one for each axis, and makes triangles
 * from the grid they span. Slice, Crop and Soften change these lists, and AddTo pairs the cuts in
 * x with those in y. Once an axis has no cuts, the patch is empty and all four do nothing.
 */
#include "engine/graphics/Patch.h"

namespace engine {

Patch::Patch(const Rect& area, const Rect& uv) {
  x_.at[0] = {area.min.x, uv.min.x, 1};
  x_.at[1] = {area.max.x, uv.max.x, 1};
  // Positions grow upward but the picture's rows run downward, so the low end takes the larger uv.
  y_.at[0] = {area.min.y, uv.max.y, 1};
  y_.at[1] = {area.max.y, uv.min.y, 1};
  x_.count = y_.count = area.Empty() ? 0 : 2;
}

void Patch::Slice(Axis axis, float low, float lowShare, float high, float highShare) {
  if (Empty()) return;
  Cuts& cuts = axis == Axis::X ? x_ : y_;
  const Cut first = cuts.at[0], last = cuts.at[1];
  // Ends that do not fit lose their inner parts.
  const float room = last.position - first.position;
  // With 30 and 50 units in a room of 40, kept is 0.5: the ends take 15 and 25, meet, and each
  // shows half its share, so nothing is squeezed.
  const float kept = low + high > room ? room / (low + high) : 1;
  cuts.at[1] = {first.position + low * kept, Lerp(first.uv, last.uv, lowShare * kept), 1};
  cuts.at[2] = {std::max(last.position - high * kept, cuts.at[1].position),
                Lerp(last.uv, first.uv, highShare * kept), 1};
  cuts.at[3] = last;
  cuts.count = 4;
}

void Patch::Crop(const Rect& window) {
  if (Empty()) return;
  x_.Crop(window.min.x, window.max.x);
  y_.Crop(window.min.y, window.max.y);
}

void Patch::Soften(Vec2 pixelsPerUnit) {
  if (Empty()) return;
  x_.Soften(1 / pixelsPerUnit.x);
  y_.Soften(1 / pixelsPerUnit.y);
}

void Patch::AddTo(Mesh& mesh, Rgba8 color) const {
  if (Empty()) return;
  const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
  mesh.vertices.resize(firstVertex + static_cast<std::size_t>(x_.count) * y_.count);
  mesh.indices.resize(firstIndex + std::size_t{6} * (x_.count - 1) * (y_.count - 1));
  int* index = &mesh.indices[firstIndex];
  int corner = static_cast<int>(firstVertex);
  for (int row = 0; row < y_.count; ++row) {
    for (int column = 0; column < x_.count; ++column, ++corner) {
      const Cut &x = x_.at[column], &y = y_.at[row];
      Vertex& vertex = mesh.vertices[corner] = {{x.position, y.position}, color, {x.uv, y.uv}};
      vertex.color.a =
          static_cast<std::uint8_t>(static_cast<float>(color.a) * x.opacity * y.opacity);
      if (row == 0 || column == 0) continue;
      const int below = corner - x_.count;
      // Two triangles fill the cell that ends at this vertex; four cuts each way give 9 cells and
      // 54 indices.
      for (const int next : {below - 1, below, corner, below - 1, corner, corner - 1}) {
        *index++ = next;
      }
    }
  }
}

float Patch::Cuts::UvAt(float position) const {
  int next = 1;
  while (next < count - 1 && at[next].position < position) ++next;
  const Cut &from = at[next - 1], &to = at[next];
  return Lerp(from.uv, to.uv, (position - from.position) / (to.position - from.position));
}

void Patch::Cuts::Crop(float low, float high) {
  if (low <= Low() && high >= High()) return;
  const Cuts whole = *this;
  low = std::max(low, Low());
  high = std::min(high, High());
  count = 0;
  if (!(low < high)) return;
  at[count++] = {low, whole.UvAt(low), 1};
  for (int i = 1; i < whole.count - 1; ++i) {
    if (whole.at[i].position > low && whole.at[i].position < high) at[count++] = whole.at[i];
  }
  at[count++] = {high, whole.UvAt(high), 1};
}

void Patch::Cuts::Soften(float pixel) {
  const float low = Low(), high = High();
  // What is thinner than a pixel gets fainter instead of thinner.
  const float opacity = Clamp01((high - low) / pixel);
  // Staying under one half leaves a sliver between the insets, so that Crop does not empty an axis
  // thinner than a pixel.
  const float inset = std::min(pixel / 2, (high - low) * 0.49f);
  Crop(low + inset, high - inset);
  if (count == 0) return;
  // Goes from the back, so that no cut is overwritten before it has moved. Four cuts from Slice
  // and the two added here just fill the array.
  for (int i = count; i > 0; --i) at[i] = {at[i - 1].position, at[i - 1].uv, opacity};
  at[0] = {low - pixel / 2, at[1].uv, 0};
  at[count + 1] = {high + pixel / 2, at[count].uv, 0};
  count += 2;
}

}  // namespace engine
