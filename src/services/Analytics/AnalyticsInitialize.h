#pragma once

#include <array>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Puts the game's analytics on the loader's object with its settings "AnalyticsSettings".
class AnalyticsInitialize final : public ZelkorModule<AnalyticsInitialize> {
 public:
  static constexpr auto Name = "Analytics";
  static constexpr auto ScriptingSymbol = "Z_ANA";
  static constexpr std::array Dependencies{"Localization", "Firebase"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

/// Counts this start of the app and starts the play-time milestones, once analytics and remote
/// configuration are ready.
class AnalyticsSessionInitialize final : public ZelkorModule<AnalyticsSessionInitialize> {
 public:
  static constexpr auto Name = "Analytics_Session";
  static constexpr auto ScriptingSymbol = "Z_ANA_T";
  static constexpr std::array Dependencies{"Analytics", "Remote Config"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
