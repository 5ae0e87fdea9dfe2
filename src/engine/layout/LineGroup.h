#pragma once

#include "engine/layout/LayoutGroup.h"

namespace engine {

/// Lines its children up, from the left or from the top. Short of room, they shrink from their
/// preferred sizes towards their minimums; room to spare goes to the flexible ones.
class LineGroup : public LayoutGroup {
 public:
  /// Between neighbours; a negative one overlaps them.
  float spacing = 0;
  /// The group sizes its children by what they ask for. Otherwise each keeps its transform's
  /// `size`.
  bool controlWidth = false;
  bool controlHeight = false;
  /// Every child counts as flexible. One that keeps its size is aligned in the room that it gets.
  bool expandWidth = false;
  bool expandHeight = false;

  void ListFields(FieldList& list) override;

  void Arrange(Axis axis) override;

 protected:
  explicit LineGroup(Axis direction) : direction_(direction) {}

  SizeRequest MeasureMembers(Axis axis) override;

 private:
  struct Slot {
    Object* member;
    SizeRequest request;
    /// The group may give it another size than its preferred one.
    bool resizable;
  };

  Slot SlotFor(Object& member, Axis axis) const;
  void ArrangeAlong(Axis axis, const SizeRequest& total) const;
  void ArrangeAcross(Axis axis) const;
  void Fill(const Slot& slot, Axis axis, float inset, float room) const;

  Axis direction_;
  /// Of the pass that is running; kept only for its memory.
  std::vector<Slot> slots_;
};

class HorizontalGroup : public LineGroup {
 public:
  HorizontalGroup() : LineGroup(Axis::X) {}
};

class VerticalGroup : public LineGroup {
 public:
  VerticalGroup() : LineGroup(Axis::Y) {}
};

}  // namespace engine
