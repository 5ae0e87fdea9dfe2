#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "core/Trace.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace game {

/// Puts the store on the loader's object and is ready once it has its settings, so that a new
/// profile can start from them.
class CurrencyInitializer final : public ZelkorModule<CurrencyInitializer> {
 public:
  static constexpr auto Name = "CurrencySystem";
  static constexpr auto ScriptingSymbol = "Z_CUR";
  static constexpr bool isRequiredZelkor = true;
  static constexpr std::array Dependencies{"Particles", "Remote Config"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    const engine::Handle<CurrencyManager> store = parameters.gameObject->Add<CurrencyManager>();
    parameters.LoadSettings<CurrencySettings>(
        CurrencyManager_Template::prefsPathFromResources,
        [store, ready = parameters.Callback](auto settings) {
          if (!settings)
            Trace::LogError("CurrencySystem: settings/CurrencySettings.json is missing");
          if (store) store->Initialize(settings);
          if (ready) ready();
        });
  }
};

}  // namespace game
