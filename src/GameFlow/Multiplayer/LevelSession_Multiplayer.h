#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gameplay/Session/LevelSession.h"

namespace game {

/// The level of one stage of a match.
class LevelSession_Multiplayer final : public LevelSession {
 public:
  LevelSession_Multiplayer() : LevelSession(true) {}

  std::string_view SAVE_FILE() const override { return "MultFile-stage.dat"; }

  /// Element 0 is what the stage adds to the match; the others are kept for the match service.
  /// Stages carry no score of their own yet, so every element is 0, whoever won.
  std::array<std::int32_t, 4> CalculateScore(std::optional<bool> playerWon = std::nullopt) const;
};

}  // namespace game
