#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "core/Trace.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"

namespace game {

/// Loads the word database, and is ready once its maps are made. The game checks at its start that
/// the database can be read, so here a missing one only leaves every question unanswered.
class BBDDInitializer final : public ZelkorModule<BBDDInitializer> {
 public:
  static constexpr auto Name = "ScriptableBBDD";
  static constexpr auto ScriptingSymbol = "Z_SBD";
  static constexpr bool isRequiredZelkor = true;

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.ScriptableObjectLoaderHelper(
        BBDDManager::prefsPathFromResources,
        [ready = parameters.Callback](std::shared_ptr<engine::Settings> loaded) {
          auto bbdd = std::dynamic_pointer_cast<ScriptableBBDD>(loaded);
          if (!bbdd) Trace::LogError("BBDD: settings/BBDD/BBDD.json is missing or broken");
          BBDDManager::Initialize(std::move(bbdd));
          if (ready) ready();
        });
  }
};

}  // namespace game
