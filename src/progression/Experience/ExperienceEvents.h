#pragma once

#include <string>

#include "core/GEvent.h"
#include "progression/Experience/ExperienceChangedSnapshot.h"

namespace game {

/// A track gained at least one point.
struct GEvent_Data_Exp : GEvent<GEvent_Data_Exp> {
  /// The track's key.
  std::string type;
  ExperienceChangedSnapshot snapshot;
};

/// A change raised a track's level.
struct GEvent_Data_LevelUp : GEvent<GEvent_Data_LevelUp> {
  std::string type;
  ExperienceChangedSnapshot snapshot;
};

/// The displays that move only when told should move now.
struct GEvent_Data_Exp_ForceUpdateManualUI : GEvent<GEvent_Data_Exp_ForceUpdateManualUI> {};

}  // namespace game
