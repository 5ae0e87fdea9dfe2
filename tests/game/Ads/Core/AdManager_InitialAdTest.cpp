/*
 * Covers the ad shown once at the start of the game: who gets it, and how the start goes on
 * afterwards. HasInitialDynamicAd decides, ShowInitialDynamicAd or the splash event sets the ad
 * going, and two coroutines wait for an interstitial or an app-open unit to load, show and close.
 * However a wait ends, its continuation must run exactly once, or the game would hang on the
 * splash or go on twice. The tests count those runs in `after`, and start the coroutines directly
 * when they need a unit they can steer.
 */
#include "Ads/CMP/ZelkorCMPManager.h"
#include "Ads/Core/GEvent_GF_InitialAd.h"
#include "game/Ads/Core/AdManagerFixture.h"
#include "game/Ads/Core/TestFullScreenUnits.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class AdManager_InitialAdTest : public AdManagerFixture {
 protected:
  // The level equals the threshold, so the player qualifies by default and a test changes just the
  // condition it is about.
  AdManager_InitialAdTest() {
    progression->THRLVL_INITIAL_INTERSTITIAL = 30;
    SetLevel(30);
  }

  // The continuation handed to the code under test. It captures the fixture, so it must not be
  // kept beyond the test.
  std::function<void()> Count() {
    return [this] { ++after; };
  }

  int after = 0;
};

// The first row of the table fulfils the conditions, and each later row breaks exactly one of
// them, so a failing row names the condition that was lost.
struct DecisionCase {
  const char* name;
  bool initialized;
  bool consentShown;
  bool newProfile;
  bool newAtTheSplash;
  bool noAds;
  int level;
  bool shows;
};

TEST_F(AdManager_InitialAdTest, OnlyAReturningPlayerFromTheThresholdOnGetsTheInitialAd) {
  const DecisionCase cases[] = {
      {"a returning player at the threshold", true, false, false, false, false, 30, true},
      {"below the threshold", true, false, false, false, false, 29, false},
      {"a new profile", true, false, true, false, false, 30, false},
      // The flow clears the profile's mark as the splash ends; the run still made it.
      {"a profile made in this run, after the splash", true, false, false, true, false, 30, false},
      {"no-ads", true, false, false, false, true, 30, false},
      {"a consent pop-up was shown", true, true, false, false, false, 30, false},
      {"the ad service has not started", false, false, false, false, false, 30, false},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdManager_Template::Initialized = c.initialized;
    // The list is static and would carry the pop-up of one row into the next.
    ZelkorCMPManager::CMP_Popups_Opened.clear();
    if (c.consentShown) ZelkorCMPManager::CMP_Popups_Opened.push_back("GDPR");
    flow.Profile->NewProfile = c.newProfile;
    flow.wasNewProfile = c.newAtTheSplash;
    CMP_Action_NoAds::NoAds = c.noAds;
    SetLevel(c.level);
    EXPECT_EQ(AdManager::HasInitialDynamicAd(), c.shows);
  }
}

// Being new at the splash rules the ad out, so both calls hand control straight back: `after` goes
// to 1 and then to 2, with no frame run in between. The extra second shows that no coroutine is
// left to call a second time.
TEST_F(AdManager_InitialAdTest, TheModuleIsReadyAtOnceAndWithoutAnAdTheContinuationRunsAtOnce) {
  flow.wasNewProfile = true;
  manager.InitializeDynamicAd(Count());
  EXPECT_EQ(after, 1);
  manager.ShowInitialDynamicAd(Count());
  EXPECT_EQ(after, 2);
  RunSeconds(1);
  EXPECT_EQ(after, 2);
}

TEST_F(AdManager_InitialAdTest, WithoutItsUnitTheWaitEndsAtOnceAndGoesOn) {
  // The setting picks the kind of unit, 0 for the interstitial and 1 for app-open. Neither is
  // registered, and both must end in the same way.
  for (const int appOpen : {0, 1}) {
    ads->isInitialDynamicAdAppOpen = appOpen;
    after = 0;
    // Makes sure that the player qualifies, so that the continuation below is due to the missing
    // unit and not to a refused ad.
    ASSERT_TRUE(AdManager::HasInitialDynamicAd());
    manager.ShowInitialDynamicAd(Count());
    EXPECT_EQ(after, 1) << appOpen;
    RunSeconds(1);
    EXPECT_EQ(after, 1) << appOpen;
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("there is no unit for the initial ad")));
  }
}

TEST_F(AdManager_InitialAdTest, AReadyAdShowsAtOnceAndTheFlowGoesOnTheFrameAfterItCloses) {
  const auto unit = std::make_shared<TestInterstitialUnit>();
  unit->loaded = true;
  // The first argument is the limit in seconds, and the coroutine runs up to its first wait inside
  // Start, so a loaded unit is on screen before any frame.
  manager.Start(manager._waitForInitialInterstitial(8, unit, Count()));
  EXPECT_EQ(unit->shows, 1);
  RunSeconds(5);  // frames run while it is on screen
  unit->Close();
  // Closing only marks the end; the coroutine sees it on the next frame and runs the continuation
  // there.
  EXPECT_EQ(after, 0);
  RunFrames(1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(unit->Unheard());
  // Runs past the limit of 8 seconds, which must not call the continuation again once the ad has
  // ended the wait.
  RunSeconds(10);
  EXPECT_EQ(after, 1);
}

TEST_F(AdManager_InitialAdTest, AnAdThatIsNotReadyIsLoadedAndShownOnceItLoads) {
  const auto unit = std::make_shared<TestInterstitialUnit>();
  manager.Start(manager._waitForInitialInterstitial(8, unit, Count()));
  EXPECT_EQ(unit->loads, 1);
  EXPECT_EQ(unit->shows, 0);
  RunSeconds(2);
  unit->Load();
  // The load event itself shows the ad, with no frame needed in between.
  EXPECT_EQ(unit->shows, 1);
  // A failure to show ends the wait just as closing does.
  unit->FailToShow();
  RunFrames(1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(unit->Unheard());
}

TEST_F(AdManager_InitialAdTest, AFailedLoadEndsTheWait) {
  const auto unit = std::make_shared<TestInterstitialUnit>();
  manager.Start(manager._waitForInitialInterstitial(8, unit, Count()));
  unit->FailToLoad();
  // One frame is enough: a failed load does not sit out the rest of the 8 seconds.
  RunFrames(1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(unit->shows, 0);
  EXPECT_TRUE(unit->Unheard());
}

TEST_F(AdManager_InitialAdTest, TheLimitEndsAWaitForALoadAndALaterLoadIsNotShown) {
  const auto unit = std::make_shared<TestInterstitialUnit>();
  manager.Start(manager._waitForInitialInterstitial(8, unit, Count()));
  // 7.9 seconds lie inside the limit and the 8.2 reached next lie beyond it, with room for the
  // length of a frame on either side.
  RunSeconds(7.9);
  EXPECT_EQ(after, 0);
  RunSeconds(0.3);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(unit->Unheard());
  // The game has gone on by now, so an ad that arrives late must not cover it.
  unit->Load();
  EXPECT_EQ(unit->shows, 0);
}

TEST_F(AdManager_InitialAdTest, WithoutALimitOnlyTheAdEndsTheWait) {
  const auto unit = std::make_shared<TestAppOpenUnit>();
  // A limit of 0 means no limit. The wait outlasts 30 seconds of loading and another 30 on screen,
  // and ends with the close.
  manager.Start(manager._waitForAppOpen(0, unit, Count()));
  RunSeconds(30);
  EXPECT_EQ(after, 0);
  unit->Load();
  EXPECT_EQ(unit->shows, 1);
  RunSeconds(30);
  unit->Close();
  RunFrames(1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(unit->Unheard());
}

TEST_F(AdManager_InitialAdTest, TheAppOpenWaitEndsWhenItsAdFailsToOpen) {
  const auto unit = std::make_shared<TestAppOpenUnit>();
  unit->loaded = true;
  manager.Start(manager._waitForAppOpen(8, unit, Count()));
  EXPECT_EQ(unit->shows, 1);
  unit->FailToShow();
  RunFrames(1);
  EXPECT_EQ(after, 1);
}

// InitializeDynamicAd subscribes to the event, and the first one fired takes the subscription
// away. The second event's continuation is therefore not called and the count stays at 1.
TEST_F(AdManager_InitialAdTest, TheSplashEventShowsTheAdOnceAndUnsubscribes) {
  flow.wasNewProfile = false;
  // An empty continuation, so `after` counts nothing but the AdFinished callbacks of the events.
  manager.InitializeDynamicAd({});
  GEvent_GF_InitialAd event;
  event.AdFinished = Count();
  event.FireEvent();
  EXPECT_EQ(after, 1) << "no unit, so it goes on at once";
  TakeLog();
  GEvent_GF_InitialAd again;
  again.AdFinished = Count();
  again.FireEvent();
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace game
