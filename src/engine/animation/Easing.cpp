/*
 * Bends a linear progress into the chosen manner of moving. Ease clamps the progress and answers
 * both ends itself; in between, all but Linear and Step are built from four slow-starting shapes,
 * used as they are, reversed or joined in halves.
 */
#include "engine/animation/Easing.h"

#include <cmath>

#include "engine/base/Maths.h"

namespace engine {
namespace {

float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(Radians(90 * t)); }
// Dips lowest near t = 0.42, to about -0.1.
float Back(float t) { return t * t * (2.7f * t - 1.7f); }
float Swing(float t) { return Cubic(t) * std::cos(Radians(630 * (1 - t))); }

/// The shapes above all start slowly. These make them end slowly instead, or as well.
float Reversed(float (*shape)(float), float t) { return 1 - shape(1 - t); }
float BothEnds(float (*shape)(float), float t) {
  // With Cubic, 0.25 gives 0.125 / 2 = 0.0625, and 0.75 mirrors it with 0.9375.
  return (t < 0.5f ? shape(2 * t) : 1 + Reversed(shape, 2 * t - 1)) / 2;
}

}  // namespace

EnumNames<Easing> NamesOf(Easing) {
  using enum Easing;
  return {{"linear", Linear},         {"in", In},          {"out", Out},
          {"in-out", InOut},          {"soft-in", SoftIn}, {"soft-out", SoftOut},
          {"soft-in-out", SoftInOut}, {"back-in", BackIn}, {"back-out", BackOut},
          {"spring", Spring},         {"step", Step}};
}

float Ease(Easing easing, float progress) {
  const float t = Clamp01(progress);
  // Keeps the ends free of rounding, and is what brings Step to 1.
  if (t == 0 || t == 1) return t;
  switch (easing) {
    using enum Easing;
    case Linear:
      break;
    case In:
      return Cubic(t);
    case Out:
      return Reversed(Cubic, t);
    case InOut:
      return BothEnds(Cubic, t);
    case SoftIn:
      return Sine(t);
    case SoftOut:
      return Reversed(Sine, t);
    case SoftInOut:
      // Sine runs on past its quarter turn here, towards 2, so half of it slows at both ends.
      return Sine(2 * t) / 2;
    case BackIn:
      return Back(t);
    case BackOut:
      return Reversed(Back, t);
    case Spring:
      return Reversed(Swing, t);
    case Step:
      return 0;
  }
  return t;
}

}  // namespace engine
