#pragma once

#include <string>

#include "core/Modules/ZelkorController.h"
#include "support/EngineTest.h"

namespace game {

/// A running engine that knows the game's types, on a phone in UTC whose clock stands at 2026-03-10
/// 12:00 and whose data folder is empty. The service gate is open and no module has started. What
/// Trace reports counts as logged.
class GameTest : public support::EngineTest {
 protected:
  GameTest();

  /// Sets the device's clock from a text such as "2026-03-10T12:00:00Z".
  static void SetNow(std::string_view instant);
  static void SetZone(std::string_view name);
  const support::TempFolder& DataFolder() const { return data_; }

  /// Has the real loader start just these modules, with their own defaults, and runs frames until
  /// all are ready or ten seconds are over. A test can do this once.
  template <class... Modules>
  void StartModules() {
    WriteAsset("settings/ZelkorControllerSettings.json",
               R"({"$type": "ZelkorControllerSettings"})");
    (Modules::AttachToInitialization(), ...);
    RunLoader();
  }
  void RunLoader();

 private:
  support::TempFolder data_;
};

}  // namespace game
