/*
 * Supplies the rounded division and the text form of a cell.
 */
#include "puzzle/IntVector.h"

#include <cmath>

namespace game {

namespace {

int DivideRounded(int a, int b) {
  const float quotient = static_cast<float>(a) / static_cast<float>(b);
  // 5 / 2 is 2.5 and gives 2, while 7 / 2 is 3.5 and gives 4.
  return static_cast<int>(std::nearbyint(quotient));
}

}  // namespace

IntVector IntVector::operator/(IntVector other) const {
  return {DivideRounded(X, other.X), DivideRounded(Y, other.Y)};
}

std::string IntVector::ToString() const {
  return "(" + std::to_string(X) + "," + std::to_string(Y) + ")";
}

}  // namespace game
