#pragma once

#include <functional>

#include "engine/layout/LayoutGroup.h"

namespace engine {

/// Puts its children in cells of one size, line by line.
class GridGroup : public LayoutGroup {
 public:
  enum class Constraint {
    /// As many cells to a line as fit.
    Flexible,
    /// `constraintCount` columns.
    Columns,
    /// `constraintCount` rows.
    Rows,
  };
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  /// Less than 1 counts as 1.
  int constraintCount = 2;
  /// Where the first child goes.
  Corner startCorner = Corner::TopLeft;
  /// The children fill one column after another, in place of one row after another.
  bool fillColumns = false;
  /// The members of a last line that is short share out the whole line between them, so that no
  /// cell stands empty at its end.
  bool fillLastLine = false;

  void ListFields(FieldList& list) override;

  /// The X pass only sets widths. The Y pass places the cells both ways, as their number across
  /// may depend on the height.
  void Arrange(Axis axis) override;

 protected:
  SizeRequest MeasureMembers(Axis axis) override;

  /// Gives each member with the distances of its cell from the left and the top edge, and the
  /// cell's size.
  void ForEachCell(const std::function<void(Object& member, Vec2 inset, Vec2 size)>& visit);

 private:
  struct Shape {
    int columns;
    int rows;
  };

  /// The columns and rows that `count` members take up at the present size.
  Shape ShapeFor(int count) const;
  int CellsThatFit(Axis axis) const;
  float Span(Axis axis, int cells) const;
};

inline EnumNames<GridGroup::Constraint> NamesOf(GridGroup::Constraint) {
  using enum GridGroup::Constraint;
  return {{"flexible", Flexible}, {"columns", Columns}, {"rows", Rows}};
}

inline EnumNames<GridGroup::Corner> NamesOf(GridGroup::Corner) {
  using enum GridGroup::Corner;
  return {{"top-left", TopLeft},
          {"top-right", TopRight},
          {"bottom-left", BottomLeft},
          {"bottom-right", BottomRight}};
}

}  // namespace engine
