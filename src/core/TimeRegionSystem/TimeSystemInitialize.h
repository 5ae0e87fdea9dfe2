#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "core/TimeRegionSystem/TimeSystem.h"

namespace game {

/// Ready with the first time answer, online or not. The region is known by then.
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
          inst->SetScriptableSettings(std::move(settings));
          inst->Initialize([ready = parameters.Callback](const auto&...) { ready(); });
        });
  }
};

}  // namespace game
