#pragma once

#include "engine/records/Record.h"

namespace game {

/// Which arrivals of a flight play its sound: all, the first half, or every (n+1)th.
enum class ParticlesSoundMode {
  Auto = -2,
  All = -1,
  FirstHalfParticles = 0,
  Skip1 = 1,
  Skip2 = 2,
  Skip3 = 3,
  Skip4 = 4,
  Skip5 = 5,
  Skip6 = 6
};

inline engine::EnumNames<ParticlesSoundMode> NamesOf(ParticlesSoundMode) {
  using enum ParticlesSoundMode;
  return {{"Auto", Auto},   {"All", All},     {"FirstHalfParticles", FirstHalfParticles},
          {"Skip1", Skip1}, {"Skip2", Skip2}, {"Skip3", Skip3},
          {"Skip4", Skip4}, {"Skip5", Skip5}, {"Skip6", Skip6}};
}

}  // namespace game
