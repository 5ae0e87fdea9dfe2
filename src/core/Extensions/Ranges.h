#pragma once

#include <algorithm>
#include <limits>

#include "engine/base/Random.h"
#include "engine/records/Record.h"

namespace game {

/// Both ends belong to the range.
struct RangedInt {
  int minValue = 0;
  int maxValue = 0;

  /// From a generator seeded by the clock, so no seeded sequence is disturbed.
  int GetRandomValue() const {
    const int end = std::min(maxValue, std::numeric_limits<int>::max() - 1) + 1;
    return engine::Random::FromClock().Next(minValue, end);
  }

  void ListFields(engine::FieldList& list) {
    list("minValue", minValue);
    list("maxValue", maxValue);
  }
};

struct RangedFloat {
  float minValue = 0;
  float maxValue = 0;

  void ListFields(engine::FieldList& list) {
    list("minValue", minValue);
    list("maxValue", maxValue);
  }
};

}  // namespace game
