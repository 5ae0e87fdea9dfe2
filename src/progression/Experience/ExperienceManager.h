#pragma once

#include "progression/Experience/ExperienceSnapshot.h"
#include "progression/Experience/ExperienceType.h"

namespace game {

/// The player's tracks of experience. There are none until the module "Experience System" starts.
class ExperienceManager {
 public:
  /// 0 for a track that does not exist.
  static int GetLevel(ExperienceType /*type*/) { return 0; }
  /// Level 0 for a track that does not exist.
  static ExperienceSnapshot GetCurrentSnapshot(ExperienceType /*type*/) { return {}; }
};

}  // namespace game
