/*
 * Checks that the player's profile reaches the disk and is read back by later launches. The
 * launches of a test share one data folder, and notes carries a value from one launch to the next
 * for comparison.
 */
#include "core/Profile/Profile.h"
#include "engine/base/Files.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using game::Profile;
using ProfileTest = Journey;

TEST_F(ProfileTest, TheFirstLaunchWritesTheProfileAndChangesSurviveLeavingTheGame) {
  const auto file = [&](const char* name) {
    return engine::ReadWholeFile(setup.dataFolder / name);
  };
  Launch([&](Player& player) {
    player.Run(1);
    EXPECT_EQ(player.Profile().At("VersionCode"), 21);
    EXPECT_EQ(file("ProfileFile.dat").value(), file("temp_ProfileFile.dat").value());
    notes.Set("seed", player.Profile().At("_currentCustomGameListSeed"));
    Profile::instance()->CompleteTutorial("before quitting");
  });

  // The seed is set anew for this launch, so the equality below speaks for a value read from the
  // saved profile.
  setup.seed = 2;
  Launch([&](Player& player) {
    player.Run(1);
    EXPECT_EQ(player.Profile().At("_currentCustomGameListSeed"), notes.At("seed"));
    Profile::instance()->CompleteTutorial("before pausing");
    player.SetMinimised(true);
    // A phone may end a paused app without a word.
    std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });

  Launch([](Player& player) {
    player.Run(1);
    EXPECT_EQ(player.Profile().At("_TutorialsCompleted").Dump(),
              R"(["before quitting","before pausing"])");
  });
}

TEST_F(ProfileTest, ANewPlayersCustomGameComesFromTheRemoteConfiguration) {
  // The 7 is not stored as it is: it is expected to come out as difficulty 1 with size 2.
  SetDevice(R"({"remoteConfig": {"CUSTOM_GAME_START_DIFF": {"startingDiff": 7}}})");
  Launch([](Player& player) {
    player.Run(1);
    EXPECT_EQ(player.Profile().At("_custom_LastDiff"), 1);
    EXPECT_EQ(player.Profile().At("_custom_LastSize"), 2);
  });
}

}  // namespace
}  // namespace journeys
