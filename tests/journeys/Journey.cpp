/*
 * Runs each launch of a player's story in a forked child, while the parent keeps the test's state
 * and judges how the child ended. The child plays, quits the game, writes its notes to a file and
 * checks the logged problems, then reports through its exit status. Because memory is not shared
 * after the fork, a launch passes results on only through files in the temporary folder. Set the
 * device, assets and expected problems before launching, since the child works on a copy.
 */
#include "journeys/Journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "engine/graphics/ImageFiles.h"

namespace journeys {
namespace {

constexpr const char* kNotesFile = "notes.json";

}  // namespace

Journey::Journey() {
  setup.dataFolder = folder_.Path() / "data";
  setup.now = engine::ParseInstant("2026-03-10T12:00:00Z");
  setup.seed = 1;
  SetDevice(R"({"language": "en", "timeZone": "UTC"})");
  // The daily gift would come between the levels of every story; those about it restore it.
  WriteAsset(kNoDailyGift, R"({"DAILYGIFTS": "50c", "START_RECLAIMABLE": 0})");
}

// Each call replaces the whole description, so the constructor's language and time zone are gone
// unless `json` names them again.
void Journey::SetDevice(std::string_view json) {
  // Without a country the desktop takes the locale's, which may be one where consent is asked.
  engine::Json device = engine::Json::Parse(json);
  if (!device.Find("country")) device.Set("country", kNoConsentCountry);
  setup.deviceFile = folder_.Write("device.json", device.Dump());
}

void Journey::WriteAsset(std::string_view path, std::string_view bytes) {
  setup.extraAssets = folder_.Path() / "assets";
  folder_.Write(setup.extraAssets / path, bytes);
}

void SaveShot(const driver::Player& player, std::string_view name) {
  if (const char* folder = std::getenv("JOURNEY_SHOTS")) {
    std::ofstream(std::filesystem::path(folder) / (std::string(name) + ".png"), std::ios::binary)
        << engine::EncodePng(player.Shot());
  }
}

bool CloseAnyAd(driver::Player& player) {
  const auto hasAd = [](const driver::View& view) {
    return std::ranges::find(view.popups, "Ad") != view.popups.end();
  };
  driver::View view = player.Look();
  // The wait is at most 20 × 0.25 = 5 seconds of the player's time, and ends as soon as the button
  // shows.
  if (!hasAd(view)) return false;
  // A rewarded card counts down before its button comes.
  for (int tries = 0; !view.FindButton("Ad/Close") && tries < 20; ++tries) {
    player.Run(0.25);
    view = player.Look();
  }
  EXPECT_TRUE(view.FindButton("Ad/Close")) << "the ad card has no close button";
  if (view.FindButton("Ad/Close")) player.TapButton("Ad/Close");
  player.Run(0.5);
  EXPECT_FALSE(hasAd(player.Look())) << "the ad card stayed";
  return true;
}

std::vector<std::string> ExpectedProblems::Unexpected(
    const std::vector<std::string>& problems) const {
  std::vector<std::string> unexpected;
  for (const std::string& problem : problems) {
    // One part can cover several problems: "disk" covers both "disk full" and "disk slow".
    if (std::ranges::none_of(parts_, [&](const Part& part) { return Holds(problem, part); })) {
      unexpected.push_back(problem);
    }
  }
  return unexpected;
}

void ExpectedProblems::Check(const std::vector<std::string>& problems) const {
  for (const std::string& problem : Unexpected(problems)) {
    ADD_FAILURE() << "the game logged a problem that the test did not expect: " << problem;
  }
  for (const Part& part : parts_) {
    // With no problems logged, `none_of` is true, so a required part fails then too.
    if (part.required && std::ranges::none_of(problems, [&](const std::string& problem) {
          return Holds(problem, part);
        })) {
      ADD_FAILURE() << "the game logged no problem that holds \"" << part.text << "\"";
    }
  }
}

void Journey::Launch(const std::function<void(driver::Player&)>& play) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) PlayAndExit(play);

  int status = 0;
  // Cleared before the assertions, so that a failed launch leaves no expectations to the next; the
  // child keeps its own copy.
  problems = {};
  ASSERT_TRUE(child > 0 && waitpid(child, &status, 0) == child) << std::strerror(errno);
  ASSERT_FALSE(WIFSIGNALED(status)) << "the game died: " << strsignal(WTERMSIG(status));
  ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the launch failed; see above";
  notes = engine::Json::Parse(engine::ReadWholeFile(folder_.Path() / kNotesFile).value());
}

void Journey::PlayAndExit(const std::function<void(driver::Player&)>& play) {
  // Declared outside the `try`, so that its problems can still be read after an exception; it
  // stays empty if construction throws.
  std::optional<driver::Player> player;
  try {
    if (beforeLaunch) beforeLaunch();
    player.emplace(setup);
    play(*player);
    player->Quit();
    folder_.Write(kNotesFile, notes.Dump());
  } catch (...) {
    ADD_FAILURE() << engine::CurrentExceptionMessage();
  }
  // Also after a failure, whose cause the game may have logged.
  if (player) {
    player->Quit();
    problems.Check(player->Problems());
    // `std::exit` does not destroy local objects, so the player is destroyed here.
    player.reset();
  }
  // This ends like a program, so that leaks are found, and leaves the folder to the parent.
  std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace journeys
