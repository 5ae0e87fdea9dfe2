/*
 * Drives the decision whether an interstitial may appear on a change of scene, from the table of
 * check points down to the call that shows the ad. A test fills the static state of AdManager and
 * the settings (points, level, no-ads, end of the gap), calls one of the AdCheck_ entry points and
 * compares the returned result with the entry left in `events`. The point is decided first, then
 * no-ads, then the gap together with the unit. The static state outlives a call, so the loops over
 * cases set it anew and empty `events` before they check again.
 */
#include <fmt/core.h>

#include <optional>
#include <set>
#include <string_view>

#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "engine/records/Codecs.h"
#include "engine/scenes/Resources.h"
#include "game/Ads/Core/AdManagerFixture.h"

namespace game {
namespace {

using Step = CheckFailedEnum;
using Point = CheckPointResult;
using testing::ElementsAre;
using testing::IsEmpty;

// Comes to 63 in the recorded flags, against 11 for kAllowed. Its step flags are set bits, so
// subtracting one leaves just that step out.
constexpr int kAll = AdManager::DefaultAdCheck;
/// Point, NoAds and Time: whether an interstitial would be allowed, loading nothing.
constexpr int kAllowed =
    CheckStepParameters::Point | CheckStepParameters::NoAds | CheckStepParameters::Time;

using AdManagerTest = AdManagerFixture;

struct PacingCase {
  const char* name;
  const char* points;
  int level;
  int flags;
  /// Seconds from now to the end of the gap between interstitials; negative when it is over.
  int gapLeft;
  bool noAds;
  // The step the check ended on. It is filled in even when `check` is true: ErrorInstanceNull with
  // true means that the pacing allowed the ad and merely no unit was there to show.
  Step step;
  bool check;
  // Empty when the flags leave the point step out, which differs from Point::none, where the step
  // ran and refused.
  std::optional<Point> point;
  bool isVideo;
};

TEST_F(AdManagerTest, TheChecksFollowThePointsTheLevelTheGapAndNoAds) {
  // A plain number is the minimum level for video: 7 refuses level 6 and gives Video at 7. A text
  // holds the minimum and, after a separator, the level from which video replaces static: "2,10"
  // gives Static at 9 and Video at 10, while "5" alone stays Static even at 500. The key is looked
  // up exactly, then as ALL_GAMEPLAY, then as HOME_ALL, and the first one found decides even if it
  // refuses: with HOME_ALL at 0 and ALL_GAMEPLAY at 50, level 3 fails.
  const PacingCase cases[] = {
      {"a number, below", R"({"HOME_GAMEPLAY": 7})", 6, kAll, -1, false, Step::PointFailed, false,
       Point::none, true},
      {"a number, at it", R"({"HOME_GAMEPLAY": 7})", 7, kAll, -1, false, Step::ErrorInstanceNull,
       true, Point::Video, true},
      {"a text without separator", R"({"HOME_GAMEPLAY": "5"})", 500, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Static, false},
      {"below the video level", R"({"HOME_GAMEPLAY": "2,10"})", 9, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Static, false},
      {"at the video level", R"({"HOME_GAMEPLAY": "2,10"})", 10, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Video, true},
      {"a negative video level", R"({"HOME_GAMEPLAY": "3;-1"})", 30, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Static, false},
      {"a bar", R"({"HOME_GAMEPLAY": "4|9"})", 9, kAll, -1, false, Step::ErrorInstanceNull, true,
       Point::Video, true},
      {"a slash", R"({"HOME_GAMEPLAY": "4/9"})", 8, kAll, -1, false, Step::ErrorInstanceNull, true,
       Point::Static, false},
      {"a dot", R"({"HOME_GAMEPLAY": "4.9"})", 9, kAll, -1, false, Step::ErrorInstanceNull, true,
       Point::Video, true},
      {"a trailing comma", R"({"HOME_GAMEPLAY": "4,"})", 4, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Static, false},
      {"no number", R"({"HOME_GAMEPLAY": "abc"})", 100, kAll, -1, false, Step::PointFailed, false,
       Point::none, true},
      {"a fraction", R"({"HOME_GAMEPLAY": 2.5})", 100, kAll, -1, false, Step::PointFailed, false,
       Point::none, true},
      {"a negative minimum", R"({"HOME_GAMEPLAY": -1})", 100, kAll, -1, false, Step::PointFailed,
       false, Point::none, true},
      {"no point", R"({"HOME_PAUSE": 0})", 100, kAll, -1, false, Step::PointFailed, false,
       Point::none, true},
      {"any point into the new one", R"({"ALL_GAMEPLAY": 3})", 3, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Video, true},
      {"the old one to any point", R"({"HOME_ALL": "3"})", 3, kAll, -1, false,
       Step::ErrorInstanceNull, true, Point::Static, false},
      {"any point into the new one comes first", R"({"HOME_ALL": 0, "ALL_GAMEPLAY": 50})", 3, kAll,
       -1, false, Step::PointFailed, false, Point::none, true},
      {"ALL_ALL is no fallback", R"({"ALL_ALL": 0})", 3, kAll, -1, false, Step::PointFailed, false,
       Point::none, true},
      {"the exact one comes first", R"({"HOME_GAMEPLAY": 50, "ALL_GAMEPLAY": 0})", 3, kAll, -1,
       false, Step::PointFailed, false, Point::none, true},
      {"within the gap", R"({"HOME_GAMEPLAY": 0})", 0, kAll, 60, false, Step::TimeHasNotYetPass,
       false, Point::Video, true},
      {"at the end of the gap", R"({"HOME_GAMEPLAY": 0})", 0, kAll, 0, false,
       Step::TimeHasNotYetPass, false, Point::Video, true},
      {"allowed, without loading", R"({"HOME_GAMEPLAY": 0})", 0, kAllowed, -1, false,
       Step::LoadStepMissing, true, Point::Video, true},
      {"no point step: the video unit", "{}", 0, kAll - CheckStepParameters::Point, -1, false,
       Step::ErrorInstanceNull, true, std::nullopt, true},
      {"no-ads", R"({"HOME_GAMEPLAY": 0})", 0, kAll, -1, true, Step::NoAdsIsActive, false,
       Point::Video, true},
      {"no-ads without its step", R"({"HOME_GAMEPLAY": 0})", 0, kAll - CheckStepParameters::NoAds,
       -1, true, Step::ErrorInstanceNull, true, Point::Video, true},
  };
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetChecks(c.points);
    SetLevel(c.level);
    CMP_Action_NoAds::NoAds = c.noAds;
    // A gapLeft of 0 puts the end of the gap at this very moment, and that still counts as within
    // it; -1 is the nearest value that lets the ad pass.
    AdManager::InterstitialTime = DateTime::Now() + Seconds(c.gapLeft);
    // Without this, events[0] below would still be the first case's event.
    events.clear();

    const auto result = AdManager::AdCheck_CustomCheck("HOME", "GAMEPLAY", c.flags);
    TakeLog();  // what the unreadable values report is AdsRCSettings' concern

    EXPECT_EQ(result.StepFailed, c.step);
    EXPECT_EQ(result.Check, c.check);
    EXPECT_FALSE(result.Shown);
    EXPECT_EQ(result.IsVideo, c.isVideo);
    EXPECT_EQ(result.Checks, c.flags);
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.Key, "HOME_GAMEPLAY") << "even when a fallback decided";
    EXPECT_EQ(event.Checks, c.flags);
    EXPECT_EQ(event.CheckPointResult, c.point);
    EXPECT_EQ(event.Check, c.check);
    EXPECT_FALSE(event.Shown);
    // The no-ads status is recorded only if that step was asked for and reached. A failed point
    // ends the check before it, so the status stays empty there although the flag is set.
    if (c.flags & CheckStepParameters::NoAds && c.step != Step::PointFailed) {
      EXPECT_EQ(event.NoAdsStatus, c.noAds);
    } else {
      EXPECT_EQ(event.NoAdsStatus, std::nullopt);
    }
    // Nothing is registered, so a check that asks to load finds no unit.
    const bool loads = c.step == Step::ErrorInstanceNull || c.step == Step::TimeHasNotYetPass;
    // The unit is looked up even while the gap is running, so TimeHasNotYetPass also carries
    // InstanceNull. A check stopped at the point or at no-ads, or one without the load flag,
    // records nothing here.
    EXPECT_EQ(event.CheckTimeResult,
              loads ? std::optional(CheckTimeResult::InstanceNull) : std::nullopt);
  }
}

// A refusal because of no-ads still moves the clock: the next interstitial is then a full gap
// away, here 120 seconds. The comparison needs Now() to stand still between the check and the
// expectation.
TEST_F(AdManagerTest, NoAdsRestartsTheClockAndBeforeTheStartNothingPasses) {
  progression->TIME_WITHOUT_AD = 120;
  SetChecks(R"({"HOME_GAMEPLAY": 0})");
  CMP_Action_NoAds::NoAds = true;
  AdManager::AdCheck_CustomCheck("HOME", "GAMEPLAY", kAll);
  EXPECT_EQ(AdManager::InterstitialTime, DateTime::Now() + Seconds(120));
  EXPECT_EQ(events.at(0).Status, "NoAds Failed");

  // Switched off again so that nothing but the missing initialization can stop the second check.
  CMP_Action_NoAds::NoAds = false;
  AdManager_Template::Initialized = false;
  const auto result = AdManager::AdCheck_CustomCheck("HOME", "GAMEPLAY", kAll);
  EXPECT_EQ(result.StepFailed, Step::AdManagerNotInitialized);
  EXPECT_FALSE(result.Check);
  EXPECT_FALSE(result.IsVideo);
  EXPECT_FALSE(result.VideoInstance);
  // The refused call is recorded as well, as the second event since `events` was not emptied, and
  // it has no point result because it ended before the point step.
  EXPECT_EQ(events.at(1).Status, "Not Initialized Fail");
  EXPECT_EQ(events.at(1).CheckPointResult, std::nullopt);
  TakeMissingRegistryLog("INTERSTITIAL");
}

// SetScene and SetToLastScene move the LAST_SCENE and CURRENT_SCENE pair, while PreCheck, ReCheck
// and CustomCheck build a key and leave the pair alone. From SETTINGS>HOME, for example, PreCheck
// of GAMEPLAY asks for HOME_GAMEPLAY and ReCheck for SETTINGS_HOME, and the pair is the same
// afterwards.
TEST_F(AdManagerTest, EachEntryPointBuildsItsKeyAndMovesTheScenePairAsItSays) {
  std::vector<std::string> pairs;
  // The argument is evaluated before the body runs, so the pair noted here is the one the entry
  // point left behind.
  const auto check = [&](auto result) {
    pairs.push_back(AdManager::LAST_SCENE + ">" + AdManager::CURRENT_SCENE);
    return result;
  };
  check(AdManager::AdCheck_SetScene("HOME", kAll));
  // The bool form takes the place of the flags: false gives 31, which is 63 without the 32 of the
  // show step, the same as DontShowAdCheck two calls later.
  check(AdManager::AdCheck_SetScene("SETTINGS", false));
  check(AdManager::AdCheck_SetToLastScene(kAll));
  check(AdManager::AdCheck_PreCheck("GAMEPLAY", AdManager::DontShowAdCheck));
  check(AdManager::AdCheck_ReCheck(kAll));
  check(AdManager::AdCheck_CustomCheck("PAUSE", "GAMEPLAY", kAllowed));
  // Replaces the scene to go back to without running a check, so it adds no event. The next call
  // therefore goes from HOME to CALENDAR instead of back to SETTINGS.
  AdManager::AdCheck_ForceLastScene("CALENDAR");
  check(AdManager::AdCheck_SetToLastScene(kAll));

  std::vector<std::string> keys;
  std::vector<int> flags;
  for (const auto& event : events) {
    keys.push_back(event.Key);
    flags.push_back(*event.Checks);
  }
  EXPECT_THAT(keys, ElementsAre("SPLASH_HOME", "HOME_SETTINGS", "SETTINGS_HOME", "HOME_GAMEPLAY",
                                "SETTINGS_HOME", "PAUSE_GAMEPLAY", "HOME_CALENDAR"));
  EXPECT_THAT(flags, ElementsAre(63, 31, 63, 31, 63, 11, 63));
  EXPECT_THAT(pairs, ElementsAre("SPLASH>HOME", "HOME>SETTINGS", "SETTINGS>HOME", "SETTINGS>HOME",
                                 "SETTINGS>HOME", "SETTINGS>HOME", "HOME>CALENDAR"));
  TakeMissingRegistryLog("INTERSTITIAL");
}

// The gap is read when the clock restarts, not when a check asks. The first end is 300 seconds
// after noon; the reset at 301 moves it to 601, and the reset at 602, with the gap now 10, moves
// it to 612. Each pair of expectations lies one second to either side of such an end.
TEST_F(AdManagerTest, ThePacingClockRestartsWithEveryTimersResetAndReadsTheGapAnew) {
  SetChecks(R"({"GAMEPLAY_GAMEPLAY": 0})");
  AdManager::CURRENT_SCENE = "GAMEPLAY";
  EXPECT_TRUE(AdManager::AdCheck_PreCheck("GAMEPLAY", kAllowed).Check) << "no clock before set-up";
  progression->TIME_WITHOUT_AD = 300;
  manager.SetUp_AdsCheck();

  // Sets the clock to that many seconds after 12:00:00 and asks without loading, so asking does
  // not disturb the clock. The hour is fixed, so the argument must stay below 3600.
  const auto allowedAfter = [&](int seconds) {
    SetNow(fmt::format("2026-03-10T12:{:02}:{:02}Z", seconds / 60, seconds % 60));
    return AdManager::AdCheck_PreCheck("GAMEPLAY", kAllowed).Check;
  };
  EXPECT_FALSE(allowedAfter(299));
  EXPECT_TRUE(allowedAfter(301));
  AdManager_Template::FireTimersReset();  // an interstitial closed
  EXPECT_FALSE(allowedAfter(600));
  EXPECT_TRUE(allowedAfter(602));
  progression->TIME_WITHOUT_AD = 10;
  AdManager_Template::FireTimersReset();
  EXPECT_FALSE(allowedAfter(611));
  EXPECT_TRUE(allowedAfter(613));
  TakeMissingRegistryLog("INTERSTITIAL");
}

// Runs against the settings files the game ships, so a change to their check points or thresholds
// can fail here with no change of code.
TEST_F(AdManagerTest, TheShippedPacingShowsInterstitialsOnlyBetweenLevelsFromTheTenthOn) {
  const auto read = [](const char* key) {
    return engine::Resources::ReadJson(std::string("settings/remote/") + key + ".json").value();
  };
  RemoteConfigManager::Profile_RCSettings().RC_IntsChecks =
      AdsRCSettings::FromRemote(read("INTERSTITIAL_CHECKS"), engine::ReadContext());
  engine::ReadValue(*progression, read("PROGRESSION"), engine::ReadContext());
  engine::ReadValue(*ads, read("ADS_2"), engine::ReadContext());
  EXPECT_GE(progression->TIME_WITHOUT_AD, 300);
  EXPECT_EQ(progression->THRLVL_BANNER, 10);
  EXPECT_EQ(progression->THRLVL_INITIAL_INTERSTITIAL, 30);
  EXPECT_GT(ads->InitialInterstitialTimeout, 0) << "the loading screen must not wait for ever";

  // The screens' own calls: into a level, pause and back, the win pop-up's look ahead ("="), the
  // next level, the menu and its settings, a level, settings from the level, the calendar and
  // its level, a shared puzzle, the matches, the foreground ad ("from>to"); "<" goes back.
  const auto walk = [&](int level) {
    SetLevel(level);
    // Both scenes go back to the splash, or the second walk would start from the scene where the
    // first one ended and build a different first key.
    AdManager::CURRENT_SCENE = AdManager::LAST_SCENE = "SPLASH";
    events.clear();
    for (const char* next : {"GAMEPLAY", "PAUSE", "<", "=GAMEPLAY", "GAMEPLAY", "HOME", "SETTINGS",
                             "<", "GAMEPLAY", "SETTINGS", "<", "HOME", "CALENDAR", "GAMEPLAY",
                             "SENDGAME", "<", "TOURNAMENTS", "<", "PAUSE>GAMEPLAY"}) {
      const std::string_view call = next;
      if (call == "<") {
        AdManager::AdCheck_SetToLastScene(kAllowed);
      } else if (call.starts_with('=')) {
        // Looks ahead without moving the pair. With GAMEPLAY current this asks for
        // GAMEPLAY_GAMEPLAY, and the SetScene that follows asks for the same key.
        AdManager::AdCheck_PreCheck(std::string(call.substr(1)), kAllowed);
      } else if (const auto arrow = call.find('>'); arrow != call.npos) {
        AdManager::AdCheck_CustomCheck(std::string(call.substr(0, arrow)),
                                       std::string(call.substr(arrow + 1)), kAllowed);
      } else {
        AdManager::AdCheck_SetScene(std::string(call), kAllowed);
      }
    }
    // A set, because the same key can pass more than once in a walk: the look ahead and the real
    // step into the next level both give GAMEPLAY_GAMEPLAY.
    std::set<std::string> passed;
    for (const auto& event : events) {
      if (event.Check) passed.insert(event.Key);
    }
    return passed;
  };
  EXPECT_THAT(walk(9), IsEmpty());
  EXPECT_THAT(walk(10), ElementsAre("GAMEPLAY_GAMEPLAY"));
  EXPECT_THAT(walk(500), ElementsAre("GAMEPLAY_GAMEPLAY"));
  // `events` still holds the last walk, with one event for each of its 19 steps, allowed or not.
  EXPECT_EQ(events.size(), 19u);
  TakeMissingRegistryLog("INTERSTITIAL");
}

using AdManagerWithUnitsTest = AdManagerFixture;

// Goes the whole way to the ad service with real units. "10,50" at level 12 asks for the static
// unit, since video starts at 50.
TEST_F(AdManagerWithUnitsTest, ALoadedInterstitialShowsBetweenLevelsAndNotAgainWithinTheGap) {
  ASSERT_TRUE(SetUpInterstitials({"StaticInterstitial", "Video"}));
  constexpr auto kStatic = "id-StaticInterstitial";
  constexpr auto kFormat = platform::AdMediation::Format::Interstitial;
  SetChecks(R"({"GAMEPLAY_GAMEPLAY": "10,50"})");
  progression->TIME_WITHOUT_AD = 300;
  manager.SetUp_AdsCheck();
  SetLevel(12);
  // Going from GAMEPLAY to GAMEPLAY leaves the pair as it is, so the three checks below use the
  // same key and differ only in the unit and the clock.
  AdManager::CURRENT_SCENE = "GAMEPLAY";
  // Six minutes after noon lies past the gap of 300 seconds, so the first refusal can only come
  // from the unit.
  SetNow("2026-03-10T12:06:00Z");

  // Not ready: its load is asked for, and nothing shows.
  auto result = AdManager::AdCheck_SetScene("GAMEPLAY", kAll);
  EXPECT_EQ(result.StepFailed, Step::AdWasNotLoaded);
  // At least one, because set-up may have asked for a load of its own.
  EXPECT_GE(mediation.LoadsOf(kFormat, kStatic), 1);

  mediation.SetReady(kFormat, kStatic);
  result = AdManager::AdCheck_SetScene("GAMEPLAY", kAll);
  EXPECT_TRUE(result.Shown);
  EXPECT_TRUE(LoadingScreenManager::WaitInterstitial);
  ASSERT_EQ(mediation.shows.size(), 1u);
  EXPECT_EQ(mediation.shows[0].adUnitId, kStatic);

  AdManager_Template::FireTimersReset();  // as its close does
  // The unit is made ready again, so that the refusal is due to the restarted gap and not to a
  // missing ad.
  mediation.SetReady(kFormat, kStatic);
  EXPECT_EQ(AdManager::AdCheck_SetScene("GAMEPLAY", kAll).StepFailed, Step::TimeHasNotYetPass);
  EXPECT_EQ(mediation.shows.size(), 1u);
  TakeLog();
}

}  // namespace
}  // namespace game
