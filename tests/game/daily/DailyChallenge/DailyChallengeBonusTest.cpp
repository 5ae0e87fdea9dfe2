/*
 * Checks when the daily calendar bonus is due, what a claim stores, and what happens while the
 * time server has not answered yet. The bonus keeps its state in statics: IsBonusReady answers
 * from an earlier check or starts one, PerformFullBonusCheck reports through a callback, and
 * SetBonusAsPlayed stamps the claim into the profile. The online tests hold back the HTTP answers
 * and release them with Serve, so they decide in which order checks and claims finish. The
 * module's start and the tripled rank points are tested on top of this.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/Profile/Profile.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/TimeRegionSystem/TimeSystemRCData.h"
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"
#include "daily/DailyChallenge/DailyChallengeInitalize.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "game/GameTest.h"
#include "game/progression/EconomyFixture.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/Experience/ExperienceManager.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "support/HeldHttp.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Bonus = DailyChallengeBonusManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the instant as the device's own clock shows it. A text that is no instant makes value()
// throw, so a typing mistake cannot pass as a date.
DateTime Moment(std::string_view instant) {
  return DateTime::LocalAt(engine::ParseInstant(instant).value());
}

/// A player over the game flow, on a device in UTC, with nothing asked of the bonus yet.
class DailyChallengeBonusTest : public EconomyTest {
 protected:
  DailyChallengeBonusTest() {
    // These statics outlast a test, so what the last one left is cleared before anything is asked.
    Bonus::_instant_Calendar_Rdy.reset();
    LoadingScreenManager::WaitForOthers_Starter.clear();
    LoadingScreenManager::WaitForOthers_Finisher = nullptr;
    GEvent_Calendar_CalendarBonusIsReady::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_Calendar_CalendarBonusIsReady& event) {
          // Counting the events lets the tests see that a ready bonus is announced once, and a
          // taken one not at all.
          EXPECT_EQ(event.Description, "Activamos el Bonus del Calendar");
          ++readyEvents;
        });
  }

  Profile& Player() { return *flow.Profile; }
  /// Starts a full check, and gives its answer if it came before the call returned.
  std::optional<bool> Check() {
    // Cleared first, so an empty result means that this check has not answered, not that an old
    // answer is still there.
    answer.reset();
    // The callback writes to a field of the fixture and not to a local variable, because it may
    // come after this function has returned.
    Bonus::PerformFullBonusCheck([this](bool ready) { answer = ready; });
    return answer;
  }
  /// Claims at one moment and checks at another.
  bool ReadyAfterClaim(std::string_view claim, std::string_view check) {
    SetNow(claim);
    Bonus::SetBonusAsPlayed();
    SetNow(check);
    // Needs an answer before the call returns, as the device's clock gives it. While a time server
    // is awaited, value() would throw.
    return Check().value();
  }

  int readyEvents = 0;
  /// Of the latest full check that the test started.
  std::optional<bool> answer;
};

TEST_F(DailyChallengeBonusTest, ANewPlayersBonusIsReadyAndTakenOncePerDay) {
  EXPECT_FALSE(Bonus::IsBonusReady()) << "the first question only starts a check";
  EXPECT_TRUE(Bonus::IsBonusReady());
  EXPECT_EQ(readyEvents, 1);

  Bonus::SetBonusAsPlayed();
  EXPECT_FALSE(Player().DailyGiftOnlineTime);
  EXPECT_EQ(Player().LastCalendarBonusTaken().OfflineTime, Moment("2026-03-10T12:00:00Z"));
  // Asked twice because the first question may answer false just for starting a check. The second
  // false is the one that shows the bonus as taken.
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_EQ(readyEvents, 1);

  struct Case {
    std::string_view claim, check;
    bool ready;
  };
  // The day of the calendar counts, not the hours gone by: two minutes across midnight are enough,
  // while almost 24 hours within one day are not.
  const Case cases[] = {
      {"2026-03-10T23:59:00Z", "2026-03-11T00:01:00Z", true},
      {"2026-03-11T00:01:00Z", "2026-03-11T23:59:00Z", false},
      {"2026-03-11T12:00:00Z", "2026-03-14T08:00:00Z", true},
      {"2026-12-31T22:00:00Z", "2027-01-01T01:00:00Z", true},
      // Keep as it always was: a clock set back makes no bonus due.
      {"2027-01-05T12:00:00Z", "2027-01-02T12:00:00Z", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadyAfterClaim(c.claim, c.check), c.ready) << c.claim << " then " << c.check;
  }
}

TEST_F(DailyChallengeBonusTest, DaysGoByTheDevicesZone) {
  SetZone("America/New_York");
  EXPECT_TRUE(ReadyAfterClaim("2026-03-10T03:00:00Z", "2026-03-10T05:00:00Z"))
      << "23:00 and 01:00 in New York";
  // The UTC dates differ, but in New York the claim is at 01:00 and the check at 23:00, both on 10
  // March.
  EXPECT_FALSE(ReadyAfterClaim("2026-03-10T05:00:00Z", "2026-03-11T03:00:00Z"));
}

TEST_F(DailyChallengeBonusTest, AClaimWithoutOnlineTimeMovesTheOnlineReadingsByTheDevicesClock) {
  // The last claim came from a server that was 3 hours ahead, and its local reading 1 hour more.
  Player().DailyGiftOnlineTime = true;
  // The three readings are GMT, local and offline time, in that order. The offline one is what the
  // device's clock said at the claim.
  Player().SetLastCalendarBonusTaken(TimeState(Moment("2026-03-08T15:00:00Z"),
                                               Moment("2026-03-08T16:00:00Z"),
                                               Moment("2026-03-08T12:00:00Z")));
  EXPECT_EQ(Check(), true) << "no time system: the device's clock answers at once";
  EXPECT_FALSE(Player().DailyGiftOnlineTime);

  // The check has just cleared the flag, so it is set again to let the claim start from an online
  // stamp.
  Player().DailyGiftOnlineTime = true;
  Bonus::SetBonusAsPlayed();
  const TimeState stamp = Player().LastCalendarBonusTaken();
  // The device's clock has moved from noon on 8 March to noon on 10 March. These 48 hours are
  // added to the old GMT reading of 15:00 and to the local one of 16:00, so both keep their lead
  // over the device.
  EXPECT_EQ(stamp.GMTTime, Moment("2026-03-10T15:00:00Z"));
  EXPECT_EQ(stamp.LocalTime, Moment("2026-03-10T16:00:00Z"));
  EXPECT_EQ(stamp.OfflineTime, Moment("2026-03-10T12:00:00Z"));
  EXPECT_FALSE(Player().DailyGiftOnlineTime);
}

/// With a time server that answers when the test says.
class DailyChallengeBonusOnlineTest : public DailyChallengeBonusTest {
 protected:
  DailyChallengeBonusOnlineTest() {
    RunFrames();  // The first frame reports a resume, which would ask for the time.
    auto settings = std::make_shared<TimeSystemSettings>();
    settings->OnlineTime_URL = "https://time.example.com/";
    auto& system = engine::Object::Create("Time").Add<TimeSystem>();
    system.SetScriptableSettings(settings);
    RemoteConfigManager::TimeSystem_RCSettings()->EndpointURL.clear();
    Player().DailyGiftOnlineTime = true;
  }

  /// Answers the request under way with that GMT date.
  void Serve(std::string date) {
    // The time is carried by the Date header alone; the answer has no body.
    http.Answer({.status = 200, .headers = {{"Date", std::move(date)}}});
    RunFrames();
  }

  // Set as the member is initialised, before the constructor's body runs, so the time system
  // created there already finds this client.
  support::HeldHttp& http = platform::Http::Replace<support::HeldHttp>();
};

// The two clocks disagree on purpose. By the device the claim and the check both fall on 10 March
// and nothing would be due; by the server the claim was on the 9th. The answer true shows that the
// server's readings decide.
TEST_F(DailyChallengeBonusOnlineTest, ALateTimeAnswerIsAwaitedByEveryCaller) {
  // Claimed yesterday by the server's date, today by the device's.
  Player().SetLastCalendarBonusTaken(TimeState(Moment("2026-03-09T23:00:00Z"),
                                               Moment("2026-03-09T23:00:00Z"),
                                               Moment("2026-03-10T11:00:00Z")));
  EXPECT_EQ(Check(), std::nullopt);
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_EQ(http.requests.size(), 1u) << "one check at a time";

  int finished = 0;
  LoadingScreenManager::WaitForOthers_Finisher = [&finished] { ++finished; };
  Bonus::SetUpAutoCheck();
  // Runs the entry that SetUpAutoCheck has just added, as the loading screen would, and expects
  // the finisher once the check is over.
  LoadingScreenManager::WaitForOthers_Starter.back()();
  EXPECT_EQ(finished, 0) << "the loading screen waits for the answer";

  Serve("Tue, 10 Mar 2026 01:00:00 GMT");
  Serve("Tue, 10 Mar 2026 01:00:00 GMT");
  EXPECT_EQ(finished, 1);
  // The finisher refers to a local variable of this test, so it is removed while that variable
  // still exists.
  LoadingScreenManager::WaitForOthers_Finisher = nullptr;
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(Bonus::IsBonusReady());
  EXPECT_TRUE(Player().DailyGiftOnlineTime);

  // The server has answered once: from now on its time comes at once.
  Bonus::SetBonusAsPlayed();
  EXPECT_THAT(http.requests, IsEmpty());
  EXPECT_EQ(Player().LastCalendarBonusTaken().GMTTime, Moment("2026-03-10T01:00:00Z"));
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_FALSE(Bonus::IsBonusReady()) << "the same day by the server";
}

// A check and a claim both wait for the server here. The claim counts from the moment it is made,
// before its stamp exists, so the check must not report the bonus as ready.
TEST_F(DailyChallengeBonusOnlineTest, AClaimAwaitingItsTimeHasTakenTheBonus) {
  Check();
  Bonus::SetBonusAsPlayed();
  // Stops the test if either of the two has sent no request, since both answers below rely on
  // them.
  ASSERT_EQ(http.requests.size(), 2u);
  EXPECT_FALSE(Bonus::IsBonusReady());

  // The check ends first, and finds the day taken though the old stamp is two days back.
  Serve("Tue, 10 Mar 2026 15:00:00 GMT");
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_EQ(readyEvents, 0);

  // The second answer completes the claim, and only now is the server's time written to the
  // profile.
  Serve("Tue, 10 Mar 2026 15:00:00 GMT");
  EXPECT_EQ(Player().LastCalendarBonusTaken().GMTTime, Moment("2026-03-10T15:00:00Z"));
  EXPECT_TRUE(Player().DailyGiftOnlineTime);
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_FALSE(Bonus::IsBonusReady()) << "the same day by the server";
  EXPECT_EQ(readyEvents, 0);
}

/// The module, over the loader's object and the game flow.
class DailyChallengeModuleTest : public DailyChallengeBonusOnlineTest {
 protected:
  void Start() {
    ZelkorInitParameters parameters;
    parameters.gameObject = &engine::Object::Create("Loader");
    // Counts how often the module reports that it is ready, which should happen once and not
    // before the time answer.
    parameters.Callback = [this] { ++readies; };
    module.Initialize(parameters);
  }

  // Kept in the fixture and not in Start, because the answer to its check arrives after Start has
  // returned.
  DailyChallengeInitalize module;
  int readies = 0;
};

// The stamp is from 01:00 of the day that the server will name, so the check finds nothing due.
// The module must still report ready, or a player who has claimed today would keep the game
// waiting.
TEST_F(DailyChallengeModuleTest, TheModuleIsReadyAfterItsFirstCheckWhateverItsAnswer) {
  Player().SetLastCalendarBonusTaken(TimeState(Moment("2026-03-10T01:00:00Z"),
                                               Moment("2026-03-10T01:00:00Z"),
                                               Moment("2026-03-10T01:00:00Z")));
  Start();
  EXPECT_NE(GameFlow_Challenge::i(), nullptr);
  EXPECT_EQ(LoadingScreenManager::WaitForOthers_Starter.size(), 1u);
  EXPECT_EQ(readies, 0);
  Serve("Tue, 10 Mar 2026 15:00:00 GMT");
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(Bonus::IsBonusReady());
  EXPECT_EQ(readyEvents, 0);
}

TEST_F(DailyChallengeBonusTest, TheFirstCalendarWinOfADayTriplesItsRankPoints) {
  auto model = std::make_shared<Experience_RCSettings>();
  // The single level needs 100000 points. The four wins below add up to 760, so none of them
  // reaches it.
  model->rankLevelUpExp = {{1, 100000}};
  ExperienceManager::Initialize(flow.Profile, model);
  // Returns the points that one win added, as a difference, together with the tags of the latest
  // snapshot. Every win uses the same grid and eight words, so a change in points comes from the
  // game type and the bonus.
  const auto win = [](GameType type) {
    auto session = std::make_shared<LevelSession>(false);
    session->puzzle = std::make_shared<Puzzle>();
    session->puzzle->max = {10, 10};
    for (int i = 0; i < 8; ++i) session->puzzle->Words.push_back(std::make_shared<Word>());
    const int before = ExperienceManager::GetExperience(ExperienceType::Rank);
    ExperienceManager::GiveRankExp(type, session);
    return std::pair(ExperienceManager::GetExperience(ExperienceType::Rank) - before,
                     ExperienceManager::GetCurrentSnapshot(ExperienceType::Rank).Tags);
  };
  using Tags = std::vector<std::string>;
  // The bonus has to be known as ready before a win can use it. A normal win leaves it alone; the
  // first calendar win takes it and earns 3 x 95 = 285, and the next one is back at 95.
  Check();
  EXPECT_EQ(win(GameType::Normal), std::pair(95, Tags{}));
  EXPECT_EQ(win(GameType::Calendar), std::pair(285, Tags{Bonus::BONUS_KEY}));
  EXPECT_EQ(win(GameType::Calendar), std::pair(95, Tags{}));
  // A new day alone is followed by a new check here, after which the bonus is ready and triples a
  // win once more.
  SetNow("2026-03-11T09:00:00Z");
  Check();
  EXPECT_EQ(win(GameType::Calendar), std::pair(285, Tags{Bonus::BONUS_KEY}));
}

}  // namespace
}  // namespace game
