#include "engine/layout/ScrollTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Motion = ScrollTrack::Motion;

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
/// Too little to see: the content comes to rest, so that frames need no more drawing.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;

Motion Coast(Motion motion, float seconds) {
  if (std::abs(motion.velocity) < kRestSpeed) return {motion.position, 0};
  const float decay = std::exp(-kFriction * seconds);
  return {motion.position + motion.velocity * (1 - decay) / kFriction, motion.velocity * decay};
}

/// A critically damped spring, solved exactly so that a long frame cannot upset it.
Motion SpringTo(float end, Motion motion, float seconds) {
  const float offset = motion.position - end;
  const float push = (motion.velocity + kSpring * offset) * seconds;
  const float decay = std::exp(-kSpring * seconds);
  const Motion next{end + (offset + push) * decay, (motion.velocity - kSpring * push) * decay};
  const bool arrived =
      std::abs(next.position - end) < kRestDistance && std::abs(next.velocity) < kRestSpeed;
  return arrived ? Motion{end, 0} : next;
}

}  // namespace

float ScrollTrack::Clamp(float position) const { return std::clamp(position, low, high); }

float ScrollTrack::Drag(float position, float distance) const {
  if (stretch <= 0) return Clamp(position + distance);
  // A pull of p beyond an end shows as p / (1 + p / stretch). The pull so far is recovered from
  // the position, so content that is caught as it springs back does not jump.
  constexpr float kMostTension = 0.99f;
  const float shown = position - Clamp(position);
  const float tension = std::min(std::abs(shown) / stretch, kMostTension);
  const float finger = Clamp(position) + shown / (1 - tension) + distance;
  const float pull = finger - Clamp(finger);
  return Clamp(finger) + pull / (1 + std::abs(pull) / stretch);
}

Motion ScrollTrack::Advance(Motion motion, float seconds) const {
  const Motion coasted = Coast(motion, seconds);
  const bool inside = Clamp(motion.position) == motion.position;
  const float end = Clamp(inside ? coasted.position : motion.position);
  if (inside && end == coasted.position) return coasted;
  return stretch > 0 ? SpringTo(end, motion, seconds) : Motion{end, 0};
}

}  // namespace engine
