#pragma once

#include "core/GEvent.h"
#include "progression/Experience/ExperienceType.h"

namespace game {

/// A progress bar of an experience track has moved, or passed one of its dots.
struct GEvent_Exp_UI_Update : GEvent<GEvent_Exp_UI_Update> {
  /// How full the bar is, from 0 to 1.
  float perc = 0;
  bool isDot = false;
  ExperienceType type = ExperienceType::Rank;
  /// The bar's filled width, in canvas units.
  float barAmount = 0;
  int level = 0;
};

}  // namespace game
