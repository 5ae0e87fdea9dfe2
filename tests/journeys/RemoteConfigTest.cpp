/*
 * Checks which price of a hint the game starts with when the remote values are good, broken, too
 * new or out of reach. Each test sets the device's configuration and launches again on the same
 * data folder, so values kept by one launch are what the next falls back on. The order of the
 * launches is therefore part of each test.
 */
#include <fmt/core.h>

#include <fstream>

#include "core/Modules/ZelkorController.h"
#include "engine/base/Files.h"
#include "journeys/Journey.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "support/HeldCheck.h"
#include "support/LoopbackServer.h"

namespace journeys {
namespace {

using driver::Player;
using game::RemoteConfigManager;
using testing::HasSubstr;
using Status = platform::ServiceCheck::Status;

// Differs from every price served below, so a result of 50 can only mean the game's own settings.
constexpr int kBuiltInCost = 50;

std::string ValuesWithCost(int cost, int version = 21) {
  // Doubled braces print as single ones: a cost of 7 gives {"LAST_APP_VERSION": 21, "GAME_PLAY":
  // {"HINT_LETTER_COST": 7}}.
  return fmt::format(R"({{"LAST_APP_VERSION": {}, "GAME_PLAY": {{"HINT_LETTER_COST": {}}}}})",
                     version, cost);
}

class RemoteConfigTest : public Journey {
 protected:
  RemoteConfigTest() {
    WriteAsset("settings/remote/GAME_PLAY.json",
               fmt::format(R"({{"HINT_LETTER_COST": {}}})", kBuiltInCost));
  }

  void Serve(const std::string& values) { SetDevice(R"({"remoteConfig": )" + values + "}"); }

  /// Launches the game, which must start with that price of a hint and no other problem than this.
  void ExpectCost(int cost, const char* problem = nullptr) {
    // Has to be announced before the launch that causes it.
    if (problem) problems.Expect(problem);
    Launch([&](Player& player) {
      for (int i = 0; i < 100 && !game::ZelkorController::AllZelkorsFinished; ++i) player.Run(0.1);
      EXPECT_TRUE(game::ZelkorController::AllZelkorsFinished);
      EXPECT_TRUE(RemoteConfigManager::firstUpdate);
      EXPECT_EQ(RemoteConfigManager::GamePlaySettings()->HINT_LETTER_COST, cost);
    });
  }
};

TEST_F(RemoteConfigTest, FetchedValuesLastUntilOthersAreFetched) {
  Serve(R"({"GAME_PLAY": "{broken"})");
  ExpectCost(kBuiltInCost, "la key GAME_PLAY está mal!");
  Serve(ValuesWithCost(7));
  ExpectCost(7);
  SetDevice(R"({"reachable": false})");
  ExpectCost(7);
  Serve(R"({"GAME_PLAY": "{broken"})");
  ExpectCost(7, "la key GAME_PLAY está mal!");
  // Reachable but without remote values, which drops the kept 7, unlike the two cases before.
  SetDevice("{}");
  ExpectCost(kBuiltInCost);
}

TEST_F(RemoteConfigTest, ValuesForANewerGameAreNeverApplied) {
  Serve(ValuesWithCost(7, 22));
  ExpectCost(kBuiltInCost);
  // Values for version 20 are applied by game version 21; only a higher number is refused.
  Serve(ValuesWithCost(8, 20));
  ExpectCost(8);
  Serve(ValuesWithCost(9, 22));
  ExpectCost(8);
  EXPECT_THAT(engine::ReadWholeFile(setup.dataFolder / "game.log").value_or(""),
              HasSubstr("RC: App Version is 21, but RC Version is 22, NOT UPDATING!"));
}

TEST_F(RemoteConfigTest, WithoutTheServicesTheGameStartsOnWhatItHas) {
  auto& check = platform::ServiceCheck::Replace<support::HeldCheck>(Status::Missing);
  Serve(ValuesWithCost(7));
  ExpectCost(kBuiltInCost, "could be resolved: Missing");
  EXPECT_FALSE(exists(setup.dataFolder / "cloud_data"));
  check.verdict = Status::Available;
  ExpectCost(7);
  check.verdict = Status::Missing;
  // The 8 is on offer but cannot be fetched, so the 7 of the launch before stays.
  Serve(ValuesWithCost(8));
  ExpectCost(7, "could be resolved: Missing");
}

TEST_F(RemoteConfigTest, NoServerAndNoDamagedFileKeepsTheGameFromStarting) {
  const support::LoopbackServer server({{"/good", {.body = ValuesWithCost(7)}},
                                        {"/list", {.body = "[1]"}},
                                        {"/silent", {.silent = true}}});
  // The good path comes first to store the 7 that the other three must leave in place.
  for (const char* path : {"/good", "/list", "/absent", "/silent"}) {
    SCOPED_TRACE(path);
    Serve('"' + server.Url(path) + '"');
    ExpectCost(7);
  }
  for (const char* file : {"cloud_data", "temp_cloud_data", "remote_values.json"}) {
    ASSERT_TRUE(exists(setup.dataFolder / file)) << file;
    // Opening the stream empties the file, and the temporary closes it at the end of the
    // statement, before the next launch reads it.
    std::ofstream(setup.dataFolder / file) << "sixteen bytes...";
  }
  SetDevice(R"({"reachable": false})");
  ExpectCost(kBuiltInCost);
}

}  // namespace
}  // namespace journeys
