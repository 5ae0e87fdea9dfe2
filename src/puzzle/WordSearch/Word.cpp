/*
 * Works out the cells a word covers and its forms for sorting and queries. The cells run from
 * posInitial along direction(), one for each letter of the text, so posFinal gives them just the
 * direction.
 */
#include "puzzle/WordSearch/Word.h"

#include <algorithm>

#include "core/Extensions/TextOrder.h"
#include "engine/base/Utf8.h"

namespace game {

bool Word::isDiagonal() const {
  // A step of (1,-1) sums to 2, a straight one to 1.
  const IntVector step = direction().Abs();
  return step.X + step.Y > 1;
}

std::vector<IntVector> Word::GetPositions() const {
  std::vector<IntVector> positions;
  const IntVector step = direction();
  for (int i = 0; i < Length(); ++i) positions.push_back(posInitial + step * i);
  return positions;
}

bool Word::ContainsPos(IntVector pos) const {
  const IntVector step = direction();
  for (int i = 0; i < Length(); ++i) {
    if (posInitial + step * i == pos) return true;
  }
  return false;
}

// The first letter takes a cell too: 4 letters from (2,3) by (1,0) end at (5,3).
void Word::setFinalPosition(IntVector step) { posFinal = posInitial + step * (Length() - 1); }

int Word::compareTo(const Word& other) const {
  const auto order = Extensions::CompareTexts(value, other.value);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string Word::formatValueForQuery() const {
  // "CA__" gives "CA%"; a text of "_" alone, or none, gives "%".
  const std::size_t end = value.find_last_not_of('_');
  return value.substr(0, end == std::string::npos ? 0 : end + 1) + "%";
}

int Word::Length() const { return static_cast<int>(engine::utf8::Length(value)); }

}  // namespace game
