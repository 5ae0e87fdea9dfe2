/*
 * Checks a service that learns the time and the player's region from web servers, and falls back
 * on the device when it cannot. HTTP requests are held until a test answers them, so it decides
 * when a reply comes and what it says. The first request goes to the region service and later ones
 * to the time site; callbacks note the answers, while static events feed the lists of ticks and
 * checks. Begin must run before a test expects requests or ticks, and clock, zone and addresses
 * are set before it where they matter.
 */
#include "GameFlow/GameFlow.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "core/TimeRegionSystem/TimeExtraction.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/TimeRegionSystem/TimeSystemInitialize.h"
#include "core/TimeRegionSystem/TimeSystemRCData.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "platform/Whereabouts.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "support/HeldHttp.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::HttpResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TimeType;
using enum TimeSystemUpdatePeriodEnum;

constexpr auto kRegionUrl = "http://region.example.com/json/";
constexpr auto kTimeUrl = "https://time.example.com/";
/// Three hours after what the device's clock shows.
constexpr auto kDate = "Tue, 10 Mar 2026 15:00:00 GMT";
// The offset of 3600 is at odds with the zones that tests set, which shows that local time follows
// the device and not this reply.
constexpr auto kMadrid = R"({"countryCode": "ES", "region": "MD", "offset": 3600})";

HttpResponse Reply(std::string date = kDate, std::string body = kMadrid) {
  return {.status = 200, .headers = {{"Date", std::move(date)}}, .body = std::move(body)};
}

const HttpResponse kNoConnection{HttpResponse::Result::ConnectionError};

// 24h is allowed and gives midnight of the 11th.
DateTime March10(TimeSpan timeOfDay) { return DateTime(2026y / 3 / 10, timeOfDay); }

/// A phone in Germany, with both addresses set.
class TimeSystemTest : public GameTest {
 protected:
  // The members below are initialized before this body runs, so the HTTP replacement is in place
  // and both settings objects exist.
  TimeSystemTest() {
    platform::Device::Current().country = "DE";
    remote->EndpointURL = kRegionUrl;
    settings->OnlineTime_URL = kTimeUrl;
    TimeSystem::OnTimerUpdate.Add(this, [this](DateTime tick) { ticks.push_back(tick); });
    TimeSystem::OnAutoOnlineUpdate.Add(
        this, [this](const TimeState&, TimeType, bool online) { checks += online ? 'O' : '-'; });
  }

  TimeSystem::TimeCallback Noting() {
    return [this](const TimeState& date, TimeType type, const RegionData& where) {
      answers.push_back(type);
      time = date;
      region = where.ISOCode();
    };
  }

  void Begin() {
    RunFrames();  // The first frame reports a resume, and is over before the module starts.
    auto& system = engine::Object::Create("Time").Add<TimeSystem>();
    // One test loads another scene and needs the module to live on.
    system.Owner().KeepAcrossScenes();
    system.SetScriptableSettings(settings);
    // The first check starts here, so the settings must have been given by now.
    system.Initialize(Noting());
  }

  /// Answers the oldest request, and tells its address.
  std::string Serve(HttpResponse response = Reply()) {
    const std::string url = http.Answer(std::move(response));
    // The frame lets the waiting request take up its answer and call back.
    RunFrames();
    return url;
  }

  void RunServing(double seconds) {
    // Plays time at 60 frames a second and answers at most one request per frame, before the frame
    // runs.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (!http.requests.empty()) http.Answer(Reply());
      RunFrames();
    }
  }

  /// The ticks of one frame at that moment.
  std::vector<DateTime> TicksAt(std::string_view instant, TimeSpan later = {}) {
    // Sets the device's clock, not game time. Emptying the list afterwards keeps one call's ticks
    // out of the next.
    engine::Clock::Set(engine::ParseInstant(instant).value() + later);
    RunFrames();
    return std::exchange(ticks, {});
  }

  support::HeldHttp& http = platform::Http::Replace<support::HeldHttp>();
  std::shared_ptr<TimeSystemRCData> remote = RemoteConfigManager::TimeSystem_RCSettings();
  std::shared_ptr<TimeSystemSettings> settings = std::make_shared<TimeSystemSettings>();

  // The kinds of answer in the order they came, which also shows whether a caller was answered
  // twice or not at all.
  std::vector<TimeType> answers;
  /// Of the latest answer.
  TimeState time;
  std::string region;
  std::vector<DateTime> ticks;
  /// A letter for each check: "O" if it was meant to go online.
  std::string checks;
};

TEST_F(TimeSystemTest, AServersTimeIsCarriedForwardByTheDevicesClock) {
  SetZone("Asia/Tokyo");
  Begin();
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(Serve(), kRegionUrl);
  EXPECT_THAT(answers, ElementsAre(GMT));
  EXPECT_EQ(region, "ES-MD");
  EXPECT_EQ(time.GMTTime, March10(15h));
  EXPECT_EQ(time.GMTTime.Kind(), DateTimeKind::Unspecified);
  // The server's 15:00 plus Tokyo's nine hours. The offline time starts from the device's 12:00
  // instead and gives 21:00.
  EXPECT_EQ(time.LocalTime, March10(24h));
  EXPECT_EQ(time.OfflineTime, March10(21h));

  SetNow("2026-03-10T12:10:00Z");
  TimeSystem::GetOnlineTime(Noting());
  EXPECT_THAT(answers, ElementsAre(GMT, GMT));
  // The known offset of three hours is enough, so the caller is answered at once and nothing is
  // sent.
  EXPECT_THAT(http.requests, IsEmpty());
  EXPECT_EQ(time.GMTTime, March10(15h + 10min));
  EXPECT_EQ(time.LocalTime, March10(24h + 10min));
  EXPECT_EQ(TimeSystem::CreateFakeGMTTime(-1h).GMTTime, March10(14h + 10min));
  // The shift of an hour applies to the offline time as well: 21:10 becomes 20:10.
  EXPECT_EQ(TimeSystem::CreateFakeGMTTime(-1h).OfflineTime, March10(20h + 10min));

  TimeSystem::GetOnlineTime(Noting(), /*ForceUpdate=*/true);
  // The body does not matter on the time site. The same date at 12:10 on the device shrinks the
  // offset to 2 h 50 min, so the time goes back from 15:10 to 15:00.
  EXPECT_EQ(Serve(Reply(kDate, "<html>")), kTimeUrl);
  EXPECT_EQ(TimeSystem::CreateFakeGMTTime().GMTTime, March10(15h));

  // A failure after that loses neither the offsets nor the region.
  TimeSystem::GetOnlineTime(Noting(), /*ForceUpdate=*/true);
  Serve(kNoConnection);
  EXPECT_EQ(TakeLog().size(), 1u);
  TimeSystem::GetOnlineTime(Noting());
  EXPECT_THAT(answers, ElementsAre(GMT, GMT, GMT, Offline, GMT));
  EXPECT_EQ(time.GMTTime, March10(15h));
  EXPECT_EQ(region, "ES-MD");
}

// One bad first reply, with the error expected in the log and the region and offset that should
// remain.
struct Failure {
  HttpResponse response;
  const char* error;
  const char* region;
  TimeSpan offset;
};

class FailedFirstRequestTest : public TimeSystemTest,
                               public testing::WithParamInterface<Failure> {};

TEST_P(FailedFirstRequestTest, AnswersOfflineAndKeepsWhatWasGood) {
  Begin();
  Serve(GetParam().response);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(std::string("ERROR => ") + GetParam().error)));
  EXPECT_THAT(answers, ElementsAre(Offline));
  // The answer shows the device's noon even in the row where the date was good and an offset of
  // three hours is kept.
  EXPECT_EQ(time.GMTTime, March10(12h));
  EXPECT_EQ(region, GetParam().region);
  EXPECT_EQ(TimeSystem::GMTOffset(), GetParam().offset);

  TimeSystem::GetOnlineTime(Noting());
  // A failure does not count as knowing the time, so this call sends a request. It goes to the
  // time site, and the region stays as the first reply left it.
  EXPECT_EQ(Serve(), kTimeUrl);
  EXPECT_THAT(answers, ElementsAre(Offline, GMT));
  EXPECT_EQ(region, GetParam().region);
}

// Date and body are judged apart: a good body keeps its region without a date, and a good date
// keeps its offset without a body. When both are bad, the body's error is the one reported.
const Failure kFailures[] = {
    {{HttpResponse::Result::NotSent}, "Send Web Request", "DE", 0h},
    {{HttpResponse::Result::ProtocolError}, "network", "DE", 0h},
    {{.body = kMadrid}, "date_extraction", "ES-MD", 0h},
    {Reply("tomorrow"), "date_format", "ES-MD", 0h},
    {Reply(kDate, ""), "ipApi empty body", "DE", 3h},
    {Reply("", "<html>"), "deserialize error: ", "DE", 0h},
};
INSTANTIATE_TEST_SUITE_P(, FailedFirstRequestTest, testing::ValuesIn(kFailures));

TEST_F(TimeSystemTest, OnlyAnExactDateIsTaken) {
  EXPECT_EQ(extractDate(Reply("Thu, 29 Feb 2024 23:59:58 GMT")).gmt,
            DateTime(2024y / 2 / 29, 24h - 2s));
  // Among these are a leap day in a common year, a weekday that does not fit its date, signs where
  // digits belong, and numbers too large for their fields.
  for (const char* date :
       {"Sun, 29 Feb 2026 12:00:00 GMT", "Mon, 10 Mar 2026 12:00:00 GMT",
        "Tue, 10 Mar 2026 24:00:00 GMT", "Tue, 10 Mar 2026 12:00:00 CET",
        "Tue, 10 Mrz 2026 12:00:00 GMT", "Tue, -1 Mar -999 -9:-9:-9 GMT",
        "Fri, 99 Dec 9999 99:99:99 GMT", "Mon, 01 Jan 0000 00:00:00 GMT", "Tue, 10 Mar"}) {
    EXPECT_EQ(extractDate(Reply(date)).error, "date_format") << date;
  }
}

TEST_F(TimeSystemTest, ARequestTimesOutInGameTimeAndALateAnswerIsIgnored) {
  settings->OnlineTime_TimeOut = 2;
  Begin();
  RunSeconds(1.9);
  // The timeout counts game time: 1.9 s pass, the ten seconds at scale 0 add nothing, and 0.2 s
  // more exceed the limit of 2.
  engine::Time::SetScale(0);
  RunSeconds(10);
  EXPECT_THAT(answers, IsEmpty());
  engine::Time::SetScale(1);
  RunSeconds(0.2);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("ERROR => timeout")));

  // The request was already given up, so this reply adds no answer and changes neither region nor
  // offset.
  Serve();
  EXPECT_THAT(answers, ElementsAre(Offline));
  EXPECT_EQ(region, "DE");
  EXPECT_EQ(TimeSystem::GMTOffset(), 0s);
}

TEST_F(TimeSystemTest, APlayerWhoStartsOfflineGetsTheRegionFromTheFirstRequestToEnd) {
  platform::Device::Current().reachable = false;
  Begin();
  // Without a connection the answer comes during Begin, and no request has to be served.
  EXPECT_THAT(answers, ElementsAre(Offline));
  EXPECT_EQ(region, "DE");

  platform::Device::Current().reachable = true;
  // Nothing is known yet, so both calls send a request. The first to end settles the region, and
  // the second one's FR does not replace it.
  TimeSystem::GetOnlineTime(Noting());
  TimeSystem::GetOnlineTime(Noting());
  EXPECT_EQ(Serve(), kRegionUrl);
  Serve(Reply(kDate, R"({"countryCode": "FR"})"));
  EXPECT_THAT(answers, ElementsAre(Offline, GMT, GMT));
  EXPECT_EQ(region, "ES-MD");
}

TEST_F(TimeSystemTest, TheRegionServiceIsAskedOnceAndAnOfflineAnswerKeepsItsRegion) {
  settings->OnlineTime_URL = "";
  Begin();
  Serve();
  // The region service has had its one request and there is no time site, so this is answered
  // offline without sending anything.
  TimeSystem::GetOnlineTime(Noting(), /*ForceUpdate=*/true);
  EXPECT_THAT(answers, ElementsAre(GMT, Offline));
  EXPECT_EQ(region, "ES-MD");
}

TEST_F(TimeSystemTest, TheTimeSiteAloneLeavesTheRegionToTheDevice) {
  remote->EndpointURL = "";
  Begin();
  // With no region service the first request goes to the time site, and the region in its body is
  // not used.
  EXPECT_EQ(Serve(), kTimeUrl);
  EXPECT_THAT(answers, ElementsAre(GMT));
  EXPECT_EQ(region, "DE");
}

TEST_F(TimeSystemTest, APhoneThatFailsLeavesTheRegionUnknown) {
  struct Lost final : platform::Whereabouts {
    bool IsInEuropeanUnion() override { return false; }
    // The exception must not reach the caller of the time service, who still gets an offline
    // answer below.
    std::string SourceAndCountry() override { throw std::runtime_error("no signal"); }
  };
  platform::Whereabouts::Replace<Lost>();
  EXPECT_EQ(RegionData(IpApiResponse()).DataType(), RegionData::RegionDataType::Unknown);

  platform::Device::Current().reachable = false;
  Begin();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no signal. RegionData is unknown")));
  EXPECT_THAT(answers, ElementsAre(Offline));
}

TEST_F(TimeSystemTest, CallersAreAnsweredWithoutTheModuleAndWithoutItsSettings) {
  // No module exists yet, and the callback is still called, at once and with the device's time.
  TimeSystem::GetOnlineTime(Noting());
  EXPECT_THAT(answers, ElementsAre(Offline));

  WriteAsset("settings/TimeSystemSettings.json", "broken");
  remote->EndpointURL = "";
  StartModules<TimeSystemInitialize>();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("TimeSystemSettings")));
  EXPECT_THAT(ZelkorController::ZelkorsReady, ElementsAre("TimeSystem"));
  // The broken file is logged and the module starts with default settings, of which this is one.
  EXPECT_EQ(TimeSystem::i()->UpdatePeriod(), EverySecond);
}

TEST_F(TimeSystemTest, ChecksComeOftenerInAGameAndEverySoManyAskAServer) {
  Begin();
  // Checks come every 30 seconds, so 149 seconds hold four; the fifth, at 150, is the one meant
  // for a server.
  RunServing(149);
  EXPECT_EQ(checks, "----");
  RunServing(2);
  EXPECT_EQ(std::exchange(checks, {}), "----O");

  engine::Object::Create("Flow").Add<GameFlow>();
  WriteAsset("scenes/Game.json", R"({"objects": []})");
  engine::Scenes::Load("Game");
  RunServing(106);
  // In a game the step is 5 seconds and the twentieth check goes online: 21 checks fit into 106
  // seconds.
  EXPECT_EQ(std::exchange(checks, {}), std::string(19, '-') + "O-");

  // Zero switches the online checks off, not the checks themselves. The module shares this
  // settings object, so the change works while it runs.
  settings->AutoChecksBetweenOnlineTime_inGame = 0;
  RunServing(125);
  EXPECT_EQ(checks, std::string(25, '-'));
}

TEST_F(TimeSystemTest, ACheckWaitsForTheOneBeforeIt) {
  settings->SecondsBetweenAutoCheck = 1;
  Begin();
  RunSeconds(4);
  // The first request and one automatic check. Neither is answered, so the checks due after that
  // hold back instead of piling up.
  EXPECT_EQ(http.requests.size(), 2u);
}

TEST_F(TimeSystemTest, AutomaticChecksCanBeTurnedOff) {
  settings->SecondsBetweenAutoCheck = 0;
  Begin();
  RunServing(60);
  EXPECT_EQ(checks, "");
}

TEST_F(TimeSystemTest, ALoadingScreenTakesOverTheNextOnlineCheckAndAReturnMakesOne) {
  LoadingScreenManager::WaitForOthers_Finisher = [&] { checks += '>'; };
  Begin();
  // Read after Begin, because the module enters its starter while it initializes.
  const auto load = LoadingScreenManager::WaitForOthers_Starter.at(0);
  RunServing(91);
  load();
  // Three checks have been counted, so no server is due: the screen is released at once, and the
  // extra check needs no request.
  EXPECT_EQ(std::exchange(checks, {}), "--->-");
  RunServing(31);
  load();
  // The fourth counted check has passed, since the one made by the earlier load does not count.
  // This load takes over the online check and holds the screen until the reply.
  EXPECT_EQ(checks, "-");
  Serve();
  EXPECT_EQ(std::exchange(checks, {}), "->O");

  // Even a request that fails starts the count afresh.
  RunServing(61);
  // Going to the background sends nothing; coming back does, though just two checks have passed
  // since the last online one.
  TheEngine().SetPaused(true);
  EXPECT_THAT(http.requests, IsEmpty());
  TheEngine().SetPaused(false);
  Serve(kNoConnection);
  EXPECT_EQ(TakeLog().size(), 1u);
  // Five steps of 30 seconds after the failed request give four offline checks and then an online
  // one.
  RunServing(151);
  EXPECT_EQ(checks, "--O----O");
}

TEST_F(TimeSystemTest, TheTickFallsOnEachBoundaryOfTheDevicesClock) {
  settings->TimerUpdate = EveryMinute;
  SetNow("2026-03-10T12:00:40Z");
  Begin();
  // With game time stopped, the ticks below can come from the device's clock alone.
  engine::Time::SetScale(0);
  EXPECT_EQ(TimeSystem::FirstTickAt, March10(12h));
  EXPECT_THAT(TicksAt("2026-03-10T12:00:59Z", 999ms), IsEmpty());
  EXPECT_THAT(TicksAt("2026-03-10T12:01:00Z"), ElementsAre(March10(12h + 1min)));
  EXPECT_THAT(TicksAt("2026-03-10T12:01:00Z"), IsEmpty());
  // One tick for the latest boundary; the minutes skipped by the jump are not made up for.
  EXPECT_THAT(TicksAt("2026-03-10T14:30:30Z", 5ms), ElementsAre(March10(14h + 30min)));

  settings->TimerUpdate = EveryFrame;
  RunFrames(3);
  EXPECT_EQ(ticks.size(), 3u);

  // This is 12:34:56.7893. Clamping takes off whole milliseconds and larger units, so the 300
  // microseconds remain in the two coarser results.
  const DateTime moment = March10(12h + 34min + 56789ms + 300us);
  EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, EveryFrame), moment);
  EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, EverySecond), moment - 789ms);
  EXPECT_EQ(TimeSystem::ClampDateTimeTo(moment, EveryHour), March10(12h + 300us));
}

TEST_F(TimeSystemTest, TheTickGoesOnWhenTheClockGoesBackOrAListenerFails) {
  const auto reading = [](TimeSpan timeOfDay) { return DateTime(2026y / 10 / 25, timeOfDay); };
  SetZone("Europe/Madrid");
  SetNow("2026-10-25T00:59:58Z");
  Begin();
  // 00:59:59 UTC reads 02:59:59 in Madrid. One second later the clock there shows 02:00:00, and
  // that lower reading must still bring a tick.
  EXPECT_THAT(TicksAt("2026-10-25T00:59:59Z", 500ms), ElementsAre(reading(3h - 1s)));
  EXPECT_THAT(TicksAt("2026-10-25T00:59:59Z", 600ms), IsEmpty());
  EXPECT_THAT(TicksAt("2026-10-25T01:00:00Z"), ElementsAre(reading(2h)));
  EXPECT_THAT(TicksAt("2026-10-25T01:00:00Z", 500ms), IsEmpty());
  // Here the device's clock itself is set back, by two hours, and the tick follows it again.
  EXPECT_THAT(TicksAt("2026-10-24T23:00:00Z"), ElementsAre(reading(1h)));

  TimeSystem::OnTimerUpdate.Add([](DateTime) { throw std::runtime_error("a listener's fault"); });
  EXPECT_THAT(TicksAt("2026-10-24T23:00:01Z"), ElementsAre(reading(1h + 1s)));
  EXPECT_THAT(TicksAt("2026-10-24T23:00:02Z"), ElementsAre(reading(1h + 2s)));
  // One entry for each of the two ticks: the failure is logged and the next second still ticks.
  EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(TimeSystemTest, AnActionWaitsItsTime) {
  Begin();
  int runs = 0;
  // A wait without an action is allowed and must not disturb the other one.
  TimeSystem::i()->WaitFor(1);
  TimeSystem::i()->WaitFor(2, [&] { ++runs; });
  RunSeconds(1.9);
  EXPECT_EQ(runs, 0);
  RunSeconds(0.2);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace game
