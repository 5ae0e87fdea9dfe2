/*
 * Adds the Linker to the module's object, loads its settings and reports ready once they have been
 * handed over.
 */
#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "services/Linker/Linker.h"

namespace game {

class LinkerInitialize final : public ZelkorModule<LinkerInitialize> {
 public:
  static constexpr auto Name = "Linker";
  static constexpr auto ScriptingSymbol = "Z_LNK";

  void Initialize(const ZelkorInitParameters& parameters) override {
    const engine::Handle<Linker> linker = parameters.gameObject->Add<Linker>();
    parameters.LoadSettings<LinkerSettings>(Linker::prefsPathFromResources,
                                            [linker, ready = parameters.Callback](auto settings) {
                                              // The settings must go in before the ready call, or
                                              // whatever waits for this module could find the
                                              // addresses still empty.
                                              linker->Initialize(settings);
                                              ready();
                                            });
  }
};

}  // namespace game
