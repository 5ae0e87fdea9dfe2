#pragma once

#include <memory>
#include <string>

#include "GameFlow/GameType.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

class LevelSession;

/// The pause screen of the game scene.
class PauseManager : public GC_Satellite {
 public:
  void Pause();
  void UnPause();
  /// The heading of the game being played.
  static std::string GetTypeText(GameType type, const std::shared_ptr<LevelSession>& levelSession);
};

}  // namespace game
