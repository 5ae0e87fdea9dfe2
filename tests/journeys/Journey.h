#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Player.h"
#include "support/TempFolder.h"

namespace journeys {

/// Closes the desktop's placeholder ad if one has the screen, as a player would once its close
/// button shows; true if there was one. Journeys call it where the game may show an ad.
bool CloseAnyAd(driver::Player& player);

/// Saves what the player sees as `name`.png in the folder that JOURNEY_SHOTS names, when it names
/// one. The pictures are there to be looked at, not compared.
void SaveShot(const driver::Player& player, std::string_view name);

/// The problems that a launch is meant to log, as parts of their texts. Every other problem that
/// it logs fails the test, as does an expected one that never comes.
class ExpectedProblems {
 public:
  /// One problem at least holds `part`: one that the test provokes.
  void Expect(std::string part) { parts_.push_back({std::move(part), true}); }
  /// Problems may hold `part`, such as those of a phone made to fail now and then.
  void Allow(std::string part) { parts_.push_back({std::move(part), false}); }

  /// Those of `problems` that no part covers.
  std::vector<std::string> Unexpected(const std::vector<std::string>& problems) const;
  /// Fails the test on each problem that no part covers, and on each expected part that none holds.
  void Check(const std::vector<std::string>& problems) const;

 private:
  struct Part {
    std::string text;
    bool required = false;
  };
  static bool Holds(const std::string& problem, const Part& part) {
    return problem.find(part.text) != std::string::npos;
  }

  std::vector<Part> parts_;
};

/// One player's story. Each launch is a child process, as each is on a phone, and all of them share
/// a data folder that starts empty.
class Journey : public testing::Test {
 protected:
  Journey();

  /// Launches the game, hands it to `play`, and quits it. The journey fails if a check in `play`
  /// does, if the process crashes, or if the game logs a problem that `problems` does not expect
  /// for this launch; then those expectations are cleared for the next.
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
  /// What the next launch, or the one under way, is meant to log.
  ExpectedProblems problems;
  /// Runs in the launch's process before the game starts, as the player's environment.
  std::function<void()> beforeLaunch;
  /// The one thing that a launch can change for the test and for later launches, but for files.
  engine::Json notes = engine::Json::Members();

 private:
  [[noreturn]] void PlayAndExit(const std::function<void(driver::Player&)>& play);

  support::TempFolder folder_;
};

}  // namespace journeys
