#pragma once

#include "engine/records/Record.h"

namespace game {

/// A track of experience. Its name is its key in the profile.
enum class ExperienceType { Rank, QuickDraw, EagleEye, Roulette };

inline engine::EnumNames<ExperienceType> NamesOf(ExperienceType) {
  using enum ExperienceType;
  return {{"Rank", Rank}, {"QuickDraw", QuickDraw}, {"EagleEye", EagleEye}, {"Roulette", Roulette}};
}

}  // namespace game
