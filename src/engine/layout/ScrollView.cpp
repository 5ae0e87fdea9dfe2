#include "engine/layout/ScrollView.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Maths.h"
#include "engine/graphics/Screen.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

constexpr Axis kAxes[] = {Axis::X, Axis::Y};
constexpr float kUnitsPerNotch = 120;
/// Of the viewport.
constexpr float kStretchShare = 0.3f;
/// A fling has the speed of about the last this many seconds of its drag.
constexpr float kFlingMemory = 0.04f;

}  // namespace

void ScrollView::ListFields(FieldList& list) {
  list("content", content);
  list("horizontal", horizontal);
  list("vertical", vertical);
  list("elastic", elastic);
  list("horizontalBar", horizontalBar);
  list("verticalBar", verticalBar);
}

void ScrollView::Validate() {
  if (!HasContent() || !Viewport().IsWithin(Owner())) {
    throw std::invalid_argument("\"content\" must name an object below this one");
  }
}

ScrollTrack ScrollView::Track(Axis axis) const {
  const Transform& transform = content->transform;
  const Rect view = Viewport().transform.LocalRect();
  // Where the content is at position 0. Leaving its position out keeps the ends free of jitter.
  const Rect home = Affine::From(transform.AnchorPoint(view), transform.rotation, transform.scale)
                        .Bounds(transform.RectWithin(view));
  const float low = view.max[axis] - home.max[axis];
  const float high = view.min[axis] - home.min[axis];
  const float stretch = elastic ? view.Size()[axis] * kStretchShare : 0;
  if (low < high) return {low, high, stretch};
  const float rest = LerpUnclamped(high, low, transform.pivot[axis]);
  return {rest, rest, 0};
}

float ScrollView::NormalizedPosition(Axis axis) const {
  const ScrollTrack track = Track(axis);
  return track.Length() > 0 ? (track.high - Position(axis)) / track.Length() : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const ScrollTrack track = Track(axis);
  Position(axis) = track.Clamp(Lerp(track.high, track.low, position));
  velocity[axis] = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!IsLive() || !HasContent()) return;
  const auto fromScreen = (Screen::FromWorld() * Viewport().transform.ToWorld()).Inverse();
  if (!fromScreen) return;
  const Vec2 distance = fromScreen->Direction(event.delta);
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const float next = Track(axis).Drag(Position(axis), distance[axis]);
    dragged_[axis] += next - std::exchange(Position(axis), next);
  }
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!HasContent()) return;
  Stop();
  // Most mice have only the one wheel, so it serves a sideways view too.
  const Vec2 notches = vertical ? event.wheel : Vec2{event.wheel.x - event.wheel.y, 0};
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    Position(axis) = Track(axis).Clamp(Position(axis) - notches[axis] * kUnitsPerNotch);
  }
}

void ScrollView::OnUpdate() {
  // Polled, since an item that passes its drag on to this view may be gone before the drag ends.
  dragging_ = dragging_ && Input::PrimaryHeld();
  const float seconds = Time::RealDelta();
  if (!HasContent() || seconds <= 0) return;

  const Vec2 dragged = std::exchange(dragged_, {});
  if (dragging_) {
    velocity = Lerp(dragged / seconds, velocity, std::exp(-seconds / kFlingMemory));
    return;
  }
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const auto next = Track(axis).Advance({Position(axis), velocity[axis]}, seconds);
    Position(axis) = next.position;
    velocity[axis] = next.velocity;
  }
}

void ScrollView::OnLaidOut() {
  if (!HasContent()) return;
  for (const Axis axis : kAxes) {
    // The layout may have changed the sizes since the update.
    const ScrollTrack track = Track(axis);
    if (Scrolls(axis) && track.stretch <= 0) Position(axis) = track.Clamp(Position(axis));
  }
  UpdateBar(horizontalBar, Axis::X);
  UpdateBar(verticalBar, Axis::Y);
  const Vec2 position{NormalizedPosition(Axis::X), NormalizedPosition(Axis::Y)};
  if (std::exchange(reported_, position) != position) changed.Emit(position);
}

void ScrollView::UpdateBar(const Handle<ScrollBar>& bar, Axis axis) const {
  if (!bar) return;
  const float view = Viewport().transform.Extent(axis);
  bar->Show(axis, NormalizedPosition(axis), view / (view + Track(axis).Length()));
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  dragged_ = velocity = {};
}

}  // namespace engine
