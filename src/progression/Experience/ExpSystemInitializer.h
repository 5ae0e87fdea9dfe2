#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Builds the experience tracks over the game flow's profile, with the remote tables in force.
class ExpSystemInitializer final : public ZelkorModule<ExpSystemInitializer> {
 public:
  static constexpr auto Name = "Experience System";
  static constexpr auto ScriptingSymbol = "Z_EXP";
  static constexpr std::array Dependencies{"GameFlow: Data Load", "Remote Config"};

  static inline bool Initialized = false;

  void Initialize(const ZelkorInitParameters& parameters) override {
    Initialize_s();
    parameters.Callback();
  }
  /// Once a run; the profile's migration may call it before the module starts.
  static void Initialize_s();
};

}  // namespace game
