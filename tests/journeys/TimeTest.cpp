/*
 * Checks where the game takes its time and region from: the device when nothing else is set up, a
 * server when one replies, and the device's region when the server stays silent. A test with a
 * server hands its URLs to AskAt before Launch, so the game starts with them. Seconds then pass
 * through the player, and AnswerNow and the static state of TimeSystem show what was settled.
 */
#include "core/Modules/ZelkorController.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/Trace.h"
#include "journeys/Journey.h"
#include "support/LoopbackServer.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using driver::Player;
using game::TimeSystem;
using game::TimeType;
using game::ZelkorController;
using support::LoopbackServer;

class TimeTest : public Journey {
 protected:
  void AskAt(const std::string& regionUrl, const std::string& timeUrl) {
    WriteAsset("settings/TimeSystemSettings.json",
               R"({"$type": "TimeSystemSettings", "OnlineTime_URL": ")" + timeUrl + "\"}");
    SetDevice(R"({"country": "US", "timeZone": "UTC",
                  "remoteConfig": {"TIME_REGION_CONFIG": {"endpointURL": ")" +
              regionUrl + R"("}}})");
  }

  /// Nothing if the answer does not come at once.
  static std::optional<TimeType> AnswerNow() {
    // Shared with the callback, which may outlive this call: an answer that comes after the return
    // still has somewhere to write.
    const auto answer = std::make_shared<std::optional<TimeType>>();
    TimeSystem::GetOnlineTime(
        [answer](const auto&, TimeType type, const auto&) { *answer = type; });
    return *answer;
  }
};

TEST_F(TimeTest, OutOfTheBoxTheDeviceTellsTimeAndRegionWithoutAComplaint) {
  Launch([](Player& player) {
    // One log line of any level fails the test, so the listener is added before any time is run.
    game::Trace::Written.Add([](engine::Log::Level, const std::string& log) { FAIL() << log; });
    player.Run(0.5);
    EXPECT_THAT(ZelkorController::ZelkorsReady, testing::Contains("TimeSystem"));
    EXPECT_EQ(TimeSystem::regionData.ISOCode(), "US");
    EXPECT_EQ(AnswerNow(), TimeType::Offline);
    player.Run(200);
    EXPECT_GT(TimeSystem::LastTickTime - TimeSystem::FirstTickAt, 199s);
  });
}

TEST_F(TimeTest, AServerTellsTimeAndRegionAndSeesThroughAMovedClock) {
  // One reply serves both addresses: the region comes from its body, ES and MD giving ES-MD, and
  // the time from its Date header.
  const LoopbackServer::Reply reply{.headers = {"Date: Wed, 11 Mar 2026 08:00:00 GMT"},
                                    .body = R"({"countryCode": "ES", "region": "MD"})"};
  const LoopbackServer server({{"/json", reply}, {"/time", reply}});
  AskAt(server.Url("/json"), server.Url("/time"));
  Launch([](Player& player) {
    const auto aheadOfTheServer = [] {
      return TimeSystem::CreateFakeGMTTime().GMTTime - game::DateTime(2026y / 3 / 11, 8h);
    };
    const auto kJustAfter = testing::AllOf(testing::Ge(0s), testing::Le(7s));
    player.Run(6);
    EXPECT_EQ(AnswerNow(), TimeType::GMT);
    EXPECT_EQ(TimeSystem::regionData.ISOCode(), "ES-MD");
    EXPECT_THAT(aheadOfTheServer(), kJustAfter);

    player.SetMinimised(true);
    // The clock jumps a day while the game is away. Twelve seconds will have been run in all by
    // the next check, whose bound is still seven, so a clock that merely carried on from the first
    // answer would fail.
    player.Skip(86'400);
    player.SetMinimised(false);
    player.Run(6);
    EXPECT_THAT(aheadOfTheServer(), kJustAfter);
  });
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/json", "/time"));
}

TEST_F(TimeTest, AServerThatNeverAnswersOnlyDelaysTheStart) {
  const LoopbackServer server({{"/json", {.silent = true}}});
  AskAt(server.Url("/json"), server.Url("/json"));
  Launch([](Player& player) {
    player.Run(4);
    EXPECT_THAT(ZelkorController::ZelkorsReady, testing::Not(testing::Contains("TimeSystem")));
    // Not ready after four seconds, finished after six: the wait for the server has to end in
    // between.
    player.Run(2);
    EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
    EXPECT_EQ(TimeSystem::regionData.ISOCode(), "US");
    EXPECT_EQ(AnswerNow(), std::nullopt);  // The game is closed with this request under way.
  });
}

}  // namespace
}  // namespace journeys
