/*
 * Divides its members into lines and gives each a cell. ShapeFor settles the columns and rows,
 * ForEachCell turns them into insets and sizes, and Arrange applies those to the members. A
 * flexible grid reads how many cells fit from its present extent, so its width must be settled
 * before its height is measured.
 */
#include "engine/layout/GridGroup.h"

#include "engine/base/Maths.h"

namespace engine {
namespace {

// Rounds up: 7 members at 3 to a line take 3 lines. Nothing is added to perLine, which may be the
// largest int and would overflow.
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
  list("fillLastLine", fillLastLine);
}

float GridGroup::Span(Axis axis, int cells) const {
  // There is one gap fewer than there are cells, so 3 cells of 100 with a spacing of 10 span 320.
  // No cells would otherwise span minus one gap.
  if (cells == 0) return 0;
  return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

int GridGroup::CellsThatFit(Axis axis) const {
  // Cells that fill the room exactly must not lose one to rounding.
  constexpr float kTolerance = 0.001f;
  const float pitch = cellSize[axis] + spacing[axis];
  // Cells that take up no room fit in any number, and must not reach the division.
  if (pitch <= 0) return std::numeric_limits<int>::max();
  // The last cell needs no gap after it, hence the extra spacing: a room of 320 holds 330 / 110 =
  // 3 cells. At least one is granted, however small the room, so that a line can hold something.
  return std::max(1, FloorToInt((Room(axis) + spacing[axis] + kTolerance) / pitch));
}

GridGroup::Shape GridGroup::ShapeFor(int count) const {
  const int fixed = std::max(constraintCount, 1);
  int perLine = fixed;
  if (constraint == Constraint::Flexible) {
    perLine = CellsThatFit(fillColumns ? Axis::Y : Axis::X);
  } else if (fillColumns == (constraint == Constraint::Columns)) {
    // Here the constraint limits the number of lines, not their length. Filling row by row with 2
    // rows, 7 members go 4 to a line. Without members this gives 0, which LinesFor does not divide
    // by when the count is 0 too.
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
    // Seven members ask for at least one column and prefer three, the root of 7 rounded up.
    return {Span(axis, std::min(count, 1)), Span(axis, CeilToInt(std::sqrt(count))), 0};
  }
  const float span = Span(axis, LinesFor(count, CellsThatFit(Axis::X)));
  return {span, span, 0};
}

void GridGroup::ForEachCell(const std::function<void(Object&, Vec2, Vec2)>& visit) {
  const auto members = Members();
  const int count = static_cast<int>(members.size());
  const auto [columns, rows] = ShapeFor(count);
  const Vec2 start{StartInset(Axis::X, Room(Axis::X) - Span(Axis::X, columns)),
                   StartInset(Axis::Y, Room(Axis::Y) - Span(Axis::Y, rows))};
  const bool fromRight = startCorner == Corner::TopRight || startCorner == Corner::BottomRight;
  const bool fromBottom = startCorner == Corner::BottomLeft || startCorner == Corner::BottomRight;

  // Cells follow one another along a line, and lines one another across.
  const Axis along = fillColumns ? Axis::Y : Axis::X;
  const Axis across = fillColumns ? Axis::X : Axis::Y;
  const bool backwardsAlong = along == Axis::X ? fromRight : fromBottom;
  const bool backwardsAcross = across == Axis::X ? fromRight : fromBottom;
  const int perLine = fillColumns ? rows : columns;
  const int lines = fillColumns ? columns : rows;
  const int inLastLine = count - (lines - 1) * perLine;

  for (int i = 0; i < count; ++i) {
    const int line = i / perLine;
    int place = i % perLine;
    int inLine = perLine;
    Vec2 size = cellSize;
    if (fillLastLine && line == lines - 1 && inLastLine < perLine) {
      inLine = inLastLine;
      // The gaps stay as they are and the cells grow: two members in a line of three cells of 100,
      // spaced by 10, get (320 - 10) / 2 = 155 each.
      size[along] = (Span(along, perLine) - spacing[along] * static_cast<float>(inLine - 1)) /
                    static_cast<float>(inLine);
    }
    // Mirrored by the number in this very line, so a stretched last line still begins at the
    // starting corner.
    if (backwardsAlong) place = inLine - 1 - place;
    const int lineAt = backwardsAcross ? lines - 1 - line : line;
    Vec2 inset = start;
    inset[along] += static_cast<float>(place) * (size[along] + spacing[along]);
    inset[across] += static_cast<float>(lineAt) * (size[across] + spacing[across]);
    visit(*members[i], inset, size);
  }
}

void GridGroup::Arrange(Axis axis) {
  if (axis == Axis::X) {
    ForEachCell([](Object& member, Vec2, Vec2 size) { Resize(member, Axis::X, size.x); });
    return;
  }
  ForEachCell([](Object& member, Vec2 inset, Vec2 size) {
    Place(member, Axis::X, inset.x, size.x);
    Place(member, Axis::Y, inset.y, size.y);
  });
}

}  // namespace engine
