#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/layout/ScrollBar.h"
#include "engine/layout/ScrollTrack.h"

namespace engine {

/// Moves content within its parent, the viewport, by drag and wheel and in real time. The viewport
/// wants a Clip, and a graphic that catches the pointer between the items.
///
/// The content's `position` is the whole state, so it may be written too. Content that fits the
/// viewport does not move: it lines up by its pivot, at the top with a pivot at the top.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  /// Somewhere below this object.
  Handle<Object> content;
  bool horizontal = false;
  bool vertical = true;
  /// The content can pass its ends, and springs back.
  bool elastic = true;
  /// Both optional.
  Handle<ScrollBar> horizontalBar;
  Handle<ScrollBar> verticalBar;

  /// Of the content, in the viewport's units a second.
  Vec2 velocity;
  /// After the layout of each frame in which the normalised position changed, with that position.
  Signal<Vec2> changed;

  void ListFields(FieldList& list) override;
  void Validate() override;

  Object& Viewport() const { return *Handle<Object>(content->Parent()); }
  /// 0 shows the left or the bottom end and 1 the other; 0 when all fits. Both go by the present
  /// sizes, so lay out new content first.
  float NormalizedPosition(Axis axis) const;
  /// Also stops the movement along that axis.
  void SetNormalizedPosition(Axis axis, float position);
  void Stop() { velocity = {}; }

  void OnGrab(const PointerEvent&) override { Stop(); }
  void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  void OnLaidOut() override;
  void OnDisabled() override;

 private:
  bool HasContent() const { return content && content->Parent(); }
  bool Scrolls(Axis axis) const { return axis == Axis::X ? horizontal : vertical; }
  float& Position(Axis axis) const { return content->transform.position[axis]; }
  ScrollTrack Track(Axis axis) const;
  void UpdateBar(const Handle<ScrollBar>& bar, Axis axis) const;

  bool dragging_ = false;
  /// How far the drag has moved the content since the last update.
  Vec2 dragged_;
  Vec2 reported_;
};

}  // namespace engine
