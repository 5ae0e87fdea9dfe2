#pragma once

#include <span>
#include <vector>

#include "engine/layout/Alignment.h"
#include "engine/layout/LayoutSource.h"
#include "engine/objects/Object.h"

namespace engine {

/// Places its object's children, anew in every frame: it owns their anchors and positions, and pays
/// no heed to their scale or rotation. To move a child for effect, move something inside it.
class LayoutGroup : public Component, public LayoutSource {
 public:
  Insets padding;
  Alignment childAlignment = Alignment::TopLeft;

  void ListFields(FieldList& list) override;

  /// The two passes, which Layout runs for X and then for Y. Called by hand they do this group
  /// alone, and take the groups below as those last measured. They must not change the tree.
  void Measure(Axis axis);
  virtual void Arrange(Axis axis) = 0;

  SizeRequest RequestSize(Axis axis) final { return axis == Axis::X ? width_ : height_; }
  /// Above the graphics on the same object, and below a LayoutElement.
  int LayoutPriority() const final { return 1; }

 protected:
  /// The room that the members need, without the padding.
  virtual SizeRequest MeasureMembers(Axis axis) = 0;

  /// The active children that take part, in order. Good until the next call.
  std::span<Object* const> Members();
  /// The extent within the padding.
  float Room(Axis axis) const { return Owner().transform.Extent(axis) - padding.Total()[axis]; }
  /// How far from the left or top edge something begins that leaves `spare` of the room unused.
  float StartInset(Axis axis, float spare) const;
  /// Gives a member its extent, and anchors it to the left or top edge.
  static void Resize(Object& member, Axis axis, float extent);
  /// The same, and puts it `inset` from that edge.
  static void Place(Object& member, Axis axis, float inset, float extent);

 private:
  SizeRequest width_;
  SizeRequest height_;
  std::vector<Object*> members_;
};

}  // namespace engine
