#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "driver/Player.h"
#include "support/TempFolder.h"

namespace journeys {

/// Closes the desktop's placeholder ad if one has the screen, as a player would once its close
/// button shows; true if there was one. Journeys call it where the game may show an ad.
bool CloseAnyAd(driver::Player& player);

/// Saves what the player sees as `name`.png in the folder that JOURNEY_SHOTS names, when it names
/// one. The pictures are there to be looked at, not compared.
void SaveShot(const driver::Player& player, std::string_view name);

/// One player's story. Each launch is a child process, as each is on a phone, and all of them share
/// a data folder that starts empty.
class Journey : public testing::Test {
 protected:
  Journey();

  /// Launches the game, hands it to `play`, and quits it. The journey fails if a check in `play`
  /// does, if the process crashes, or if a problem is left that `play` has not taken.
  void Launch(const std::function<void(driver::Player&)>& play);
  /// Describes the phone for later launches.
  void SetDevice(std::string_view json);
  /// Gives later launches a file, such as "settings/GameBehaviour.json", in place of the shipped
  /// one.
  void WriteAsset(std::string_view path, std::string_view bytes);

  /// The remote default, written for every journey, by which a new player's first daily gift
  /// waits for the next calendar day.
  static constexpr auto kNoDailyGift = "settings/remote/DAILYGIFT_DATA_2.json";

  /// The country of every launch whose device names none: one where no consent is asked.
  static constexpr auto kNoConsentCountry = "US";

  /// How the next launch is set up.
  driver::Launch setup;
  /// Runs in the launch's process before the game starts, as the player's environment.
  std::function<void()> beforeLaunch;
  /// The one thing that a launch can change for the test and for later launches, but for files.
  engine::Json notes = engine::Json::Members();

 private:
  [[noreturn]] void PlayAndExit(const std::function<void(driver::Player&)>& play);

  support::TempFolder folder_;
};

}  // namespace journeys
