/*
 * Loads the time system's settings, adds the component with them, and reports the module ready at
 * its first answer.
 */
#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "core/TimeRegionSystem/TimeSystem.h"

namespace game {

/// Its dependants can count on a time and a region, if only the device's.
class TimeSystemInitialize final : public ZelkorModule<TimeSystemInitialize> {
 public:
  static constexpr auto Name = "TimeSystem";
  static constexpr auto ScriptingSymbol = "Z_TMS";
  static constexpr std::array Dependencies{"Remote Config"};

  static inline engine::Handle<TimeSystem> inst;

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.LoadSettings<TimeSystemSettings>(
        TimeSystem::prefsPathFromResources, [parameters](auto settings) {
          inst = parameters.gameObject->Add<TimeSystem>();
          // The settings go in first, because Initialize reads the tick's period and the check
          // interval from them.
          inst->SetScriptableSettings(std::move(settings));
          // An Offline answer counts too.
          inst->Initialize([ready = parameters.Callback](const auto&...) { ready(); });
        });
  }
};

}  // namespace game
