/*
 * Draws a line through points as one strip of triangles, worked out in screen pixels so that its
 * edges fade over a pixel at any scale. FindCorners converts and thins the points, Trace walks the
 * legs and hands out colours by distance, and Stroke adds ribs of four vertices, taken back to
 * local space. Each rib is joined to the one before, so Stroke needs an empty mesh and calls in
 * order along the line.
 */
#include "engine/graphics/Line.h"

#include <span>

#include "engine/graphics/Screen.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

Vec2 LeftOf(Vec2 heading) { return {-heading.y, heading.x}; }
// Turns `v` by the angle whose cosine and sine are in `turn`. With a heading as `v`, {1, 0} is
// ahead and {0, 1} is left.
Vec2 Turned(Vec2 v, Vec2 turn) { return v * turn.x + LeftOf(v) * turn.y; }
Vec2 TurnBy(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// The points in pixels, without those that repeat or that lie straight ahead.
void FindCorners(std::vector<Vec2>& corners, std::span<const Vec2> points) {
  constexpr float kNegligible = 1e-4f;  // Square pixels.
  const Affine toScreen = Screen::FromWorld();
  corners.clear();
  for (const Vec2 point : points) {
    const Vec2 next = toScreen.Point(point);
    // One point that is not finite drops the whole line.
    if (!std::isfinite(Dot(next, next))) return corners.clear();
    if (!corners.empty()) {
      const Vec2 step = next - corners.back();
      if (Dot(step, step) < kNegligible) continue;
      const Vec2 leg = corners.size() > 1 ? corners.back() - corners.end()[-2] : Vec2{};
      const float aside = Cross(leg, step);
      // The last corner goes if the new point lies less than 0.01 pixels beside the leg's
      // direction: for leg (10, 0) and step (5, 0.005), 0.05 squared is 0.0025, below 0.01. The
      // positive Dot spares a tip where the line turns back.
      if (Dot(leg, step) > 0 && aside * aside < kNegligible * Dot(leg, leg)) corners.pop_back();
    }
    corners.push_back(next);
  }
}

/// Builds a stroke, in pixels, as one strip of ribs. Each rib has a solid middle and fades over a
/// pixel at both ends.
class Stroke {
 public:
  // Below a pixel of width the stroke fades instead of thinning: radius 0.2 takes 0.4 of the
  // alpha. Larger circles get more steps: radius 9 gives 6 for a quarter turn.
  Stroke(Mesh& mesh, const Affine& toLocal, float radius, Color tint)
      : mesh_(mesh),
        toLocal_(toLocal),
        radius_(radius),
        tint_(tint.WithAlpha(tint.a * Clamp01(2 * radius))),
        stepsPerQuarter_(std::clamp(CeilToInt(2 * std::sqrt(radius)), 2, 32)) {}

  void AddStart(Vec2 point, Vec2 heading, Color color) { AddCap(point, heading, {-1, 0}, color); }
  void AddEnd(Vec2 point, Vec2 heading, Color color) { AddCap(point, heading, {0, 1}, color); }
  void AddStraight(Vec2 point, Vec2 heading, Color color) {
    AddRib(point, LeftOf(heading), -LeftOf(heading), color);
  }

  /// The outer side sweeps round while the inner one waits where its two edges meet.
  void AddCorner(Vec2 point, Vec2 legIn, Vec2 legOut, Color color) {
    const float angle = std::atan2(Cross(legIn, legOut), Dot(legIn, legOut));
    const Vec2 in = legIn.Normalized();
    const Vec2 inward = angle > 0 ? LeftOf(in) : -LeftOf(in);
    const float room = std::min(legIn.Length(), legOut.Length()) / radius_;
    // The inner edges meet at 1 / cos(angle / 2) radii, 1.41 for a right angle. Towards a full
    // reversal that grows without end, so the shorter leg limits it: one of 3 radii allows 3.16.
    const float reach = std::min(std::abs(1 / std::cos(angle / 2)), std::hypot(1.0f, room));
    const Vec2 inner = Turned(inward, TurnBy(angle / 2)) * reach;
    const int steps = std::max(
        CeilToInt(std::abs(angle) / kQuarterTurn * static_cast<float>(stepsPerQuarter_)), 1);
    for (int i = 0; i <= steps; ++i) {
      const Vec2 outer =
          Turned(-inward, TurnBy(angle * static_cast<float>(i) / static_cast<float>(steps)));
      AddRib(point, angle > 0 ? inner : outer, angle > 0 ? outer : inner, color);
    }
  }

 private:
  /// Sweeps a quarter turn forward from `from`, which is given as (ahead, aside).
  void AddCap(Vec2 point, Vec2 heading, Vec2 from, Color color) {
    // The step is clockwise: AddStart goes from behind to the left, AddEnd from the left to ahead.
    // The right side mirrors the left.
    const Vec2 step = TurnBy(-kQuarterTurn / static_cast<float>(stepsPerQuarter_));
    for (int i = 0; i <= stepsPerQuarter_; ++i, from = Turned(from, step)) {
      AddRib(point, Turned(heading, from), Turned(heading, {from.x, -from.y}), color);
    }
  }

  /// `left` and `right` lead from the point to the outline, in radii.
  void AddRib(Vec2 point, Vec2 left, Vec2 right, Color color) {
    const Rgba8 solid = (color * tint_).ToRgba8(), clear{solid.r, solid.g, solid.b, 0};
    // Radius 5 is solid up to 4.5 and clear from 5.5, so half the alpha falls on the true edge.
    const float inner = std::max(radius_ - 0.5f, 0.0f), outer = inner + 1;
    const int first = static_cast<int>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(),
                          {{toLocal_.Point(point + left * outer), clear, {}},
                           {toLocal_.Point(point + left * inner), solid, {}},
                           {toLocal_.Point(point + right * inner), solid, {}},
                           {toLocal_.Point(point + right * outer), clear, {}}});
    if (first == 0) return;
    // Three quads join this rib to the last one, whose matching vertices lie 4 earlier.
    for (int i = first; i < first + 3; ++i) {
      mesh_.indices.insert(mesh_.indices.end(), {i - 4, i - 3, i + 1, i - 4, i + 1, i});
    }
  }

  Mesh& mesh_;
  Affine toLocal_;
  float radius_;
  Color tint_;
  int stepsPerQuarter_;
};

void Trace(Stroke& stroke, std::span<const Vec2> corners, const Gradient& gradient) {
  const auto leg = [&](std::size_t i) { return corners[i + 1] - corners[i]; };
  const std::size_t legs = corners.size() - 1;
  float length = 0;
  for (std::size_t i = 0; i < legs; ++i) length += leg(i).Length();

  stroke.AddStart(corners.front(), leg(0).Normalized(), gradient.Start());
  auto key = gradient.Keys().begin();
  float walked = 0;
  for (std::size_t i = 0; i < legs; ++i) {
    if (i > 0) stroke.AddCorner(corners[i], leg(i - 1), leg(i), gradient.At(walked / length));
    const Vec2 heading = leg(i).Normalized();
    const float end = walked + leg(i).Length();
    // Colours blend evenly between ribs, so each key needs its own. With length 100 and a corner
    // at 20, a key at 0.25 lies 5 into the next leg. Two keys at one place give two ribs there, a
    // sharp change.
    for (; key != gradient.Keys().end() && key->at * length <= end; ++key) {
      stroke.AddStraight(corners[i] + heading * (key->at * length - walked), heading, key->color);
    }
    walked = end;
  }
  stroke.AddEnd(corners.back(), leg(legs - 1).Normalized(), gradient.End());
}

}  // namespace

void Line::ListFields(FieldList& list) {
  Graphic::ListFields(list);
  list("points", points);
  list("width", width);
  list("gradient", gradient);
  list("sortingOrder", sortingOrder);
}

void Line::BuildMesh(Mesh& mesh, const PlacedGraphic& placed) {
  const auto toLocal = placed.toScreen.Inverse();
  FindCorners(corners_, points);
  if (!toLocal || corners_.empty() || !(width > 0)) return;

  Stroke stroke(mesh, *toLocal, width * Screen::PixelsPerWorldUnit() / 2, color);
  if (corners_.size() > 1) return Trace(stroke, corners_, gradient);
  // Two half circles with the same heading make the dot.
  stroke.AddStart(corners_.front(), {1, 0}, gradient.Start());
  stroke.AddEnd(corners_.front(), {1, 0}, gradient.Start());
}

}  // namespace engine
