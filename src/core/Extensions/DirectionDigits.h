#pragma once

#include "puzzle/WordSearch/DiffDirection.h"

/// A recipe writes its set of directions as a decimal number that shows the bits: 15 is 1111.
namespace game::Extensions {

/// 0 for a set that is negative or has more digits than an int can show.
int ToBinary(DiffDirection diff);
/// The set that those digits show. Throws std::invalid_argument if they are not all 0 or 1.
int FromBinary(int bin);
/// How many directions the set has; 0 if it is negative.
int Count(DiffDirection diff);

}  // namespace game::Extensions
