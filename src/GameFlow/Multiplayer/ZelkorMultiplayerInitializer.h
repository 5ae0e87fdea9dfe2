#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Matches against other players. Their service lies outside the game, so there is nothing to
/// start: the module is ready as soon as what it depends on is.
class ZelkorMultiplayerInitializer final : public ZelkorModule<ZelkorMultiplayerInitializer> {
 public:
  static constexpr auto Name = "Multiplayer";
  static constexpr auto ScriptingSymbol = "Z_MUL";
  static constexpr std::array Dependencies{"Firebase", "Remote Config", "GameFlow: Data Load",
                                           "TimeSystem"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    if (parameters.Callback) parameters.Callback();
  }
};

}  // namespace game
