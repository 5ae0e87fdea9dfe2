/*
 * Checks what is loaded ahead of need: the rewarded unit with the alias "default", and
 * interstitials shortly before the gap between them ends. SetUp_Preload waits over frames for the
 * first remote values, then loads the kept unit and sets the preload clock. After that, closed and
 * failed events, the timers' reset and the tick of the time system drive the loading. Units have
 * to be registered before the set-up gets that far, and the gap has to be set before it is read.
 */
#include <fmt/core.h>

#include "core/TimeRegionSystem/TimeSystem.h"
#include "game/Ads/Core/AdManagerFixture.h"
#include "game/Ads/TestRewardedUnit.h"
#include "platform/AdMediation.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"

namespace game {
namespace {

/// A rewarded unit of the test under an alias.
std::shared_ptr<TestRewardedUnit> Rewarded(const std::string& alias) {
  auto unit = std::make_shared<TestRewardedUnit>();
  auto config = std::make_shared<AdConfig>();
  config->Alias = alias;
  // The alias is in the unit's config before the manager learns of it, so both know the unit by
  // the same name.
  unit->Initialize(config, {}, {});
  AdManager_Template::RegisterRewarded(alias, unit);
  return unit;
}

class AdManager_PreloadTest : public AdManagerFixture {
 protected:
  /// Set up once the remote values have come.
  void SetUpPreload() {
    // Set-up starts first and the values come after, as a real start may have it; the frames then
    // let the waiting coroutine notice them.
    manager.SetUp_Preload();
    RemoteConfigManager_Template::firstUpdate = true;
    RunFrames(3);
  }
};

TEST_F(AdManager_PreloadTest, TheKeptRewardedUnitLoadsOnceTheRemoteValuesHaveCome) {
  const auto kept = Rewarded("default");
  const auto other = Rewarded("other");
  progression->TIME_WITHOUT_AD = 4;
  manager.SetUp_Preload();
  RunFrames(10);
  EXPECT_EQ(kept->loads, 0) << "the remote values have not come";
  RemoteConfigManager_Template::firstUpdate = true;
  RunFrames(3);
  EXPECT_EQ(kept->loads, 1);
  EXPECT_EQ(other->loads, 0);
  // The interval between passes must not be longer than the gap itself, so a gap of 4 seconds
  // pulls it down to 4.
  EXPECT_EQ(AdManager::Preload_Interstitial_Frecuency, 4) << "lowered to the gap";
  EXPECT_EQ(AdManager::InterstitialTime_preload, DateTime::Now() + Seconds(4));
  TakeMissingRegistryLog("APPOPEN");
}

TEST_F(AdManager_PreloadTest, AKeptRewardedUnitIsLoadedAgainAsSoonAsItsAdCloses) {
  const auto kept = Rewarded("default");
  const auto other = Rewarded("other");
  SetUpPreload();
  AdManager_Template::OnRewardedClosed.Emit(*kept, AdInfo{});
  AdManager_Template::OnRewardedClosed.Emit(*other, AdInfo{});
  RunFrames(1);
  // One load comes from the set-up and the second from the close. The other unit closes too and is
  // left alone.
  EXPECT_EQ(kept->loads, 2);
  EXPECT_EQ(other->loads, 0);
  TakeMissingRegistryLog("APPOPEN");
}

// The delay is 3 seconds at first and 60 after 61 seconds of running.
TEST_F(AdManager_PreloadTest, TheDelayBeforeAnotherTryGrowsOnceTheAppHasRunAMinute) {
  EXPECT_EQ(manager.preloadTime(), 3);
  RunSeconds(61);
  EXPECT_EQ(manager.preloadTime(), 60);
}

TEST_F(AdManager_PreloadTest, ThePreloadClockRestartsWithTheTimersReset) {
  progression->TIME_WITHOUT_AD = 60;
  SetUpPreload();
  // Half a minute into the first gap the reset counts a full gap from now, so the end moves to
  // 12:01:30.
  SetNow("2026-03-10T12:00:30Z");
  AdManager_Template::FireTimersReset();
  EXPECT_EQ(AdManager::InterstitialTime_preload, DateTime::Now() + Seconds(60));
  TakeLog();  // no rewarded unit to keep loaded
}

TEST_F(AdManager_PreloadTest, AFailedRewardedUnitIsTriedAgainAfterTheDelay) {
  const auto kept = Rewarded("default");
  SetUpPreload();
  AdManager_Template::OnRewardedFailedToLoad.Emit(*kept, AdErrorInfo{});
  // The delay is still 3 seconds here: at 2.8 there is just the load of the set-up, and at 3.3 the
  // second try has been made.
  RunSeconds(2.8);
  EXPECT_EQ(kept->loads, 1);
  RunSeconds(0.5);
  EXPECT_EQ(kept->loads, 2);
  TakeMissingRegistryLog("APPOPEN");
}

TEST_F(AdManager_PreloadTest, InterstitialsArePreloadedFromShortlyBeforeTheGapEnds) {
  ASSERT_TRUE(SetUpInterstitials({"StaticInterstitial", "Video"}));
  SetChecks(R"({"GAMEPLAY_GAMEPLAY": "10,15"})");
  // The preload looks one level ahead. Level 9 lies below the minimum of 10, yet the static unit
  // is loaded for level 10, while video waits for 15.
  SetLevel(9);
  progression->TIME_WITHOUT_AD = 60;
  SetUpPreload();
  const auto loads = [&](const char* id) {
    return mediation.LoadsOf(platform::AdMediation::Format::Interstitial, id);
  };
  // Set-up may already have asked for loads, so the ticks are measured against this count and not
  // against zero.
  const int before = loads("id-StaticInterstitial");
  for (int second = 1; second <= 39; ++second) {
    SetNow(fmt::format("2026-03-10T12:00:{:02}Z", second));
    TimeSystem::OnTimerUpdate.Emit(DateTime::Now());
  }
  EXPECT_EQ(loads("id-StaticInterstitial"), before) << "not before 40 seconds of the 60";
  // Loading may start 20 seconds before the end, at 40 of 60. Several ticks are sent because
  // passes keep an interval between them and one need not fall on second 40 itself.
  for (int second = 40; second <= 50; ++second) {
    SetNow(fmt::format("2026-03-10T12:00:{:02}Z", second));
    TimeSystem::OnTimerUpdate.Emit(DateTime::Now());
  }
  EXPECT_GT(loads("id-StaticInterstitial"), before);
  EXPECT_EQ(loads("id-Video"), 0) << "level 10 shows no video";
  TakeLog();
}

}  // namespace
}  // namespace game
