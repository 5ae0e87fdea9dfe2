#pragma once

#include <string>

#include "core/Modules/ZelkorController.h"
#include "platform/Opener.h"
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
  /// The addresses that the game has tried to open since the last call. None is really opened.
  std::vector<std::string> TakeOpened() { return std::exchange(opener_.addresses, {}); }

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
  platform::RecordingOpener& opener_ = platform::Opener::Replace<platform::RecordingOpener>();
};

}  // namespace game
