#pragma once

#include <memory>

#include "core/GEvent.h"

namespace game {

class LevelSession;
class MultiplayerSession;
class Profile;

/// A level is over, and listeners add what it has earned to the profile.
struct GEvent_MergeSessionResults : GEvent<GEvent_MergeSessionResults> {
  std::shared_ptr<LevelSession> levelSession;
  Profile* profile = nullptr;
};

/// The same for a match.
struct GEvent_MergeSessionResultsMultiplayer : GEvent<GEvent_MergeSessionResultsMultiplayer> {
  std::shared_ptr<MultiplayerSession> levelSession;
  Profile* profile = nullptr;
};

}  // namespace game
