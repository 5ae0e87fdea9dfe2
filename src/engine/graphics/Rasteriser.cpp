/*
 * Fills the triangles of a draw list into a bitmap, one row at a time. For each batch
 * Painter::Draw first sets the texture and the clip, on which DrawTriangle relies. That sorts the
 * corners by height, finds with Edge which pixels a row covers, asks Shading for the values at
 * both ends of the run, and has PixelRuns blend what lies between. Batches are drawn in list
 * order, so later ones cover earlier ones.
 */
#include "engine/graphics/Rasteriser.h"

#include <algorithm>
#include <array>

#include "engine/graphics/PixelRuns.h"

namespace engine {
namespace {

/// A vertex, with what varies across its triangle: the texel coordinates, then the colour.
struct Corner {
  using Values = std::array<double, 6>;

  double x;
  double y;
  Values values;
};

/// Rounds to a 256th of a pixel, as graphics cards do, so that float noise moves no edge.
double Snap(float coordinate) {
  constexpr double kFarthest = 1e9;
  // 10.3 becomes 2636.8 steps, then 2637, which is 10.30078125.
  const double steps = std::clamp<double>(coordinate, -kFarthest, kFarthest) * 256;
  return static_cast<double>(static_cast<std::int64_t>(steps + std::copysign(0.5, steps))) / 256;
}

/// The first pixel, from `low` to `high`, whose centre is not before the coordinate.
int FirstPixelFrom(double coordinate, int low, int high) {
  // For 2.5 this gives pixel 2, whose centre is right there, and for 2.6 pixel 3. The same rule
  // finds the start of a run and the pixel after its end, so a centre on a shared edge goes to
  // just one of the two triangles.
  const double edge = std::clamp<double>(coordinate - 0.5, low, high);
  const int whole = static_cast<int>(edge);
  return whole + (whole < edge);
}

/// Always runs downward, so that both triangles at an edge compute the very same crossings.
class Edge {
 public:
  // A level edge gets slope 0 to avoid dividing by zero; no row's centre falls between its ends,
  // so its crossing is not used.
  Edge(const Corner& top, const Corner& bottom)
      : x_(top.x), y_(top.y), slope_(bottom.y > top.y ? (bottom.x - x_) / (bottom.y - y_) : 0) {}

  double XAt(double y) const { return x_ + (y - y_) * slope_; }

 private:
  double x_;
  double y_;
  double slope_;
};

/// The corners' values, continued over the whole plane.
class Shading {
 public:
  Shading(const Corner& a, const Corner& b, const Corner& c, double doubleArea) : origin_(a) {
    const double inverse = 1 / doubleArea;
    for (std::size_t i = 0; i < a.values.size(); ++i) {
      const double toB = (b.values[i] - a.values[i]) * inverse;
      const double toC = (c.values[i] - a.values[i]) * inverse;
      // Solves for the change per pixel. With corners at (0, 0), (4, 0) and (0, 4) and values 0, 8
      // and 0, the double area is 16 and toB is 0.5, which gives 2 per column and 0 per row.
      perColumn_[i] = toB * (c.y - a.y) - toC * (b.y - a.y);
      perRow_[i] = toC * (b.x - a.x) - toB * (c.x - a.x);
    }
  }

  TexelPoint TexelAt(int x, int y) const { return {At(0, x, y), At(1, x, y)}; }
  Rgba8 ColorAt(int x, int y) const {
    const auto byte = [&](std::size_t i) {
      // Clamped because rounding can carry a value just past the range of a byte.
      return static_cast<std::uint8_t>(std::clamp(At(i, x, y) + 0.5, 0.0, 255.0));
    };
    return {byte(2), byte(3), byte(4), byte(5)};
  }

 private:
  double At(std::size_t i, int x, int y) const {
    return origin_.values[i] + perColumn_[i] * (x + 0.5 - origin_.x) +
           perRow_[i] * (y + 0.5 - origin_.y);
  }

  // Only a reference, so the corner must outlive the shading.
  const Corner& origin_;
  Corner::Values perColumn_;
  Corner::Values perRow_;
};

class Painter {
 public:
  // Runs are clipped to the target, so its width is the longest that the buffers must hold.
  explicit Painter(Bitmap& target) : target_(target), runs_(target.Width()) {}

  void Draw(const DrawList& list, const DrawList::Batch& batch) {
    texture_ = batch.texture ? &batch.texture->Pixels() : nullptr;
    // There would be no texel to take a colour from.
    if (texture_ && (texture_->Width() == 0 || texture_->Height() == 0)) return;
    left_ = std::clamp(batch.clip.x, 0, target_.Width());
    top_ = std::clamp(batch.clip.y, 0, target_.Height());
    // Starting from left_ turns a clip outside the target into an empty range instead of a
    // reversed one. The row and pixel indices below depend on these bounds.
    right_ = std::clamp(batch.clip.x + batch.clip.width, left_, target_.Width());
    bottom_ = std::clamp(batch.clip.y + batch.clip.height, top_, target_.Height());

    const auto vertex = [&](int i) { return list.vertices[list.indices[batch.firstIndex + i]]; };
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
      DrawTriangle({vertex(i), vertex(i + 1), vertex(i + 2)});
    }
  }

 private:
  Corner CornerOf(const Vertex& vertex) const {
    const double width = texture_ ? texture_->Width() : 0;
    const double height = texture_ ? texture_->Height() : 0;
    const Rgba8 c = vertex.color;
    // Moves from texture edges to texel centres: at a width of 4, a uv of 0.125 becomes 0, the
    // centre of the first texel.
    return {Snap(vertex.position.x),
            Snap(vertex.position.y),
            {vertex.uv.x * width - 0.5, vertex.uv.y * height - 0.5, 1.0 * c.r, 1.0 * c.g, 1.0 * c.b,
             1.0 * c.a}};
  }

  void DrawTriangle(std::array<Vertex, 3> vertices) {
    std::ranges::sort(vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const Corner a = CornerOf(vertices[0]), b = CornerOf(vertices[1]), c = CornerOf(vertices[2]);
    const double doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (doubleArea == 0) return;

    const Rgba8 color = vertices[0].color;
    // A triangle of one colour passes it on exactly, so PixelRuns sees equal ends and skips the
    // ramp.
    const bool oneColor = color == vertices[1].color && color == vertices[2].color;
    const Shading shading(a, b, c, doubleArea);
    const Edge whole(a, c), upper(a, b), lower(b, c);
    const int endRow = FirstPixelFrom(c.y, top_, bottom_);
    for (int y = FirstPixelFrom(a.y, top_, bottom_); y < endRow; ++y) {
      const double centre = y + 0.5;
      int first = FirstPixelFrom(whole.XAt(centre), left_, right_);
      // The long edge from a to c bounds every row; the other side changes from the upper to the
      // lower edge at b.
      int end = FirstPixelFrom((centre < b.y ? upper : lower).XAt(centre), left_, right_);
      // A positive area means that b lies to the right of the long edge. A negative one puts it on
      // the left, where the crossings come in the opposite order; both windings are thus drawn.
      if (doubleArea < 0) std::swap(first, end);
      if (first >= end) continue;

      const std::span pixels(target_.Row(y) + first, target_.Row(y) + end);
      const Rgba8 from = oneColor ? color : shading.ColorAt(first, y);
      const Rgba8 to = oneColor ? color : shading.ColorAt(end - 1, y);
      if (texture_) {
        runs_.Paint(pixels, from, to, *texture_, shading.TexelAt(first, y),
                    shading.TexelAt(end - 1, y));
      } else {
        runs_.Paint(pixels, from, to);
      }
    }
  }

  Bitmap& target_;
  PixelRuns runs_;
  const Bitmap* texture_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
};

}  // namespace

void Rasterise(const DrawList& list, Bitmap& target) {
  Painter painter(target);
  for (const DrawList::Batch& batch : list.batches) painter.Draw(list, batch);
}

}  // namespace engine
