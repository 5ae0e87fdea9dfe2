#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// The module of the developers' in-game console. The console is not part of the game, so the
/// module has nothing to start.
class DebugConsoleInitialize final : public ReadyAtOnceModule<DebugConsoleInitialize> {
 public:
  static constexpr auto Name = "Debug Console";
  static constexpr auto ScriptingSymbol = "Z_DBC";
};

}  // namespace game
