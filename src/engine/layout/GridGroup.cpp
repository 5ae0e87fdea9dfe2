#include "engine/layout/GridGroup.h"

#include "engine/base/Maths.h"

namespace engine {
namespace {

int LinesFor(int count, int perLine) { return count > 0 ? (count - 1) / perLine + 1 : 0; }

}  // namespace

void GridGroup::ListFields(FieldList& list) {
  LayoutGroup::ListFields(list);
  list("cellSize", cellSize);
  list("spacing", spacing);
  list("constraint", constraint);
  list("constraintCount", constraintCount);
  list("startCorner", startCorner);
  list("fillColumns", fillColumns);
}

float GridGroup::Span(Axis axis, int cells) const {
  if (cells == 0) return 0;
  return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

int GridGroup::CellsThatFit(Axis axis) const {
  // Cells that fill the room exactly must not lose one to rounding.
  constexpr float kTolerance = 0.001f;
  const float pitch = cellSize[axis] + spacing[axis];
  if (pitch <= 0) return std::numeric_limits<int>::max();
  return std::max(1, FloorToInt((Room(axis) + spacing[axis] + kTolerance) / pitch));
}

GridGroup::Shape GridGroup::ShapeFor(int count) const {
  const int fixed = std::max(constraintCount, 1);
  int perLine = fixed;
  if (constraint == Constraint::Flexible) {
    perLine = CellsThatFit(fillColumns ? Axis::Y : Axis::X);
  } else if (fillColumns == (constraint == Constraint::Columns)) {
    perLine = LinesFor(count, fixed);
  }
  const int across = std::min(perLine, count);
  const int lines = LinesFor(count, perLine);
  return fillColumns ? Shape{lines, across} : Shape{across, lines};
}

SizeRequest GridGroup::MeasureMembers(Axis axis) {
  const int count = static_cast<int>(Members().size());
  if (constraint != Constraint::Flexible) {
    const Shape shape = ShapeFor(count);
    const float span = Span(axis, axis == Axis::X ? shape.columns : shape.rows);
    return {span, span, 0};
  }
  // Left to itself it would be square; its height is what the width that it got calls for.
  if (axis == Axis::X) {
    return {Span(axis, std::min(count, 1)), Span(axis, CeilToInt(std::sqrt(count))), 0};
  }
  const float span = Span(axis, LinesFor(count, CellsThatFit(Axis::X)));
  return {span, span, 0};
}

void GridGroup::ForEachCell(const std::function<void(Object&, Vec2)>& visit) {
  const auto members = Members();
  const int count = static_cast<int>(members.size());
  const auto [columns, rows] = ShapeFor(count);
  const Vec2 start{StartInset(Axis::X, Room(Axis::X) - Span(Axis::X, columns)),
                   StartInset(Axis::Y, Room(Axis::Y) - Span(Axis::Y, rows))};
  const bool fromRight = startCorner == Corner::TopRight || startCorner == Corner::BottomRight;
  const bool fromBottom = startCorner == Corner::BottomLeft || startCorner == Corner::BottomRight;

  for (int i = 0; i < count; ++i) {
    const int column = fillColumns ? i / rows : i % columns;
    const int row = fillColumns ? i % rows : i / columns;
    const Vec2 cell{static_cast<float>(fromRight ? columns - 1 - column : column),
                    static_cast<float>(fromBottom ? rows - 1 - row : row)};
    visit(*members[i], start + cell * (cellSize + spacing));
  }
}

void GridGroup::Arrange(Axis axis) {
  if (axis == Axis::X) {
    for (Object* member : Members()) Resize(*member, axis, cellSize.x);
    return;
  }
  ForEachCell([this](Object& member, Vec2 inset) {
    Place(member, Axis::X, inset.x, cellSize.x);
    Place(member, Axis::Y, inset.y, cellSize.y);
  });
}

}  // namespace engine
