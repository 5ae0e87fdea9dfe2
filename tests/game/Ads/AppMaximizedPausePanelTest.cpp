/*
 * Sends the foreground-ad panel through leaving and returning to the app, and checks when it
 * covers the level, shows an ad or stays out of the way. The panel under test is the real one,
 * with its pacing check and its session replaced by values the test holds. The remote settings, ad
 * unit and session are shared pointers, so a test can change them after the panel is loaded.
 * Results are read from the unit's counters of loads and shows, from the pause events, and from
 * the count of timer resets.
 */
#include <gmock/gmock.h>

#include <memory>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/AppMaximizedPausePanel.h"
#include "Ads/Core/AppMaximizedRC.h"
#include "Ads/Core/GEvent_Ads_AppMaximizedAd.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "engine/scenes/Types.h"
#include "game/Ads/Core/TestFullScreenUnits.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The panel in a level that the test gives it, with the pacing check's answer that the test sets.
class TestForegroundAd final : public AppMaximizedPausePanel {
 public:
  AdManager::CheckResults results;
  std::shared_ptr<LevelSession> session;
  int checks = 0;

 protected:
  // The count tells a return that got as far as the pacing check from one that was turned away
  // before it.
  AdManager::CheckResults Check() override {
    ++checks;
    return results;
  }
  std::shared_ptr<LevelSession> Session() const override { return session; }
};

/// A level under way, the ad system started, and the foreground ad on in interstitial mode with
/// the default times: at least 1 s, at most 4 s.
class AppMaximizedPausePanelTest : public GameTest {
 protected:
  // Member initialisers run before this body, so the settings, unit and session exist here
  // although they are declared further down.
  AppMaximizedPausePanelTest() {
    // The type has to be known before LoadObjects meets its name in the scene text.
    engine::Types::Register<TestForegroundAd>();
    remote->isAppMaximizedAdActive = 1;
    remote->isAppMaximizedAppOpen = 0;
    RemoteConfigManager::Profile_RCSettings().RC_AppMaximizedAdSettings = remote;
    AdManager_Template::Initialized = true;
    LoadObjects(R"({"name": "Wait",
      "components": {"TestForegroundAd": {"PausePanel": "Panel", "iconLoading": "Panel/Icon"}},
      "children": [{"name": "Panel", "active": false, "children": [{"name": "Icon"}]}]})");
    session->NewSession = false;
    Ad().session = session;
    Ad().results.Check = true;
    Ad().results.VideoInstance = unit;
    GEvent_Ads_AppMaximizedAd::RegisterListener(this, [this](const GEvent_Ads_AppMaximizedAd& e) {
      EXPECT_EQ(e.Key, "PAUSE_GAMEPLAY");
      events.push_back(e.Shown);
    });
    AdManager_Template::AdTimersShouldReset.Add(static_cast<const engine::Tracked*>(this),
                                                [this] { ++resets; });
  }

  static TestForegroundAd& Ad() { return At<TestForegroundAd>("Wait"); }
  static bool Covered() { return At("Wait/Panel").IsActive(); }
  void LeaveAndComeBack() {
    TheEngine().SetFocused(false);
    // The frame lets the time away pass through the engine. None runs after the return, so a test
    // sees the state as the focus change itself left it.
    RunFrames(1);
    TheEngine().SetFocused(true);
  }

 public:
  // The cases of a table set these.
  std::shared_ptr<AppMaximizedRC> remote = std::make_shared<AppMaximizedRC>();
  std::shared_ptr<TestInterstitialUnit> unit = std::make_shared<TestInterstitialUnit>();
  std::shared_ptr<LevelSession> session = std::make_shared<LevelSession>(false);
  std::vector<bool> events;
  /// Restarts of the pacing and preload clocks.
  int resets = 0;
};

TEST_F(AppMaximizedPausePanelTest, AReadyAdShowsAfterTheLeastWaitAndTheScreenComesBackAfterIt) {
  unit->loaded = true;
  LeaveAndComeBack();
  EXPECT_TRUE(Covered());
  RunSeconds(0.5);
  EXPECT_EQ(unit->shows, 0) << "the panel stays up for at least a second";
  EXPECT_NE(At("Wait/Panel/Icon").transform.rotation, 0) << "the ring turns";
  // This return falls inside the first one's wait, and must not start a second check.
  LeaveAndComeBack();  // a second return while the first is handled
  EXPECT_EQ(Ad().checks, 1);

  // Brings the wait to about 1.1 s, just past the least time of 1 s.
  RunSeconds(0.6);
  EXPECT_EQ(unit->shows, 1);
  EXPECT_THAT(events, ElementsAre(true));
  // The cover's end hangs on the flag cleared below, not on time passing.
  RunSeconds(1);
  EXPECT_TRUE(Covered()) << "until the ad has gone";
  LoadingScreenManager::WaitInterstitial = false;  // as the ad's close does
  RunFrames(2);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(Ad().Launching());
}

TEST_F(AppMaximizedPausePanelTest, AnAdThatLoadsDuringTheWaitShowsWhenItArrives) {
  LeaveAndComeBack();
  EXPECT_EQ(unit->loads, 1);
  // Past the least wait of 1 s but short of the limit of 4 s, so the missing ad is the one thing
  // that holds the show back.
  RunSeconds(2.5);
  EXPECT_EQ(unit->shows, 0);
  unit->loaded = true;
  RunFrames(2);
  EXPECT_EQ(unit->shows, 1);
  EXPECT_FALSE(AppMaximizedPausePanel::failedOnce);
}

TEST_F(AppMaximizedPausePanelTest, AWaitThatRunsOutMakesLaterReturnsShowOnlyAReadyAd) {
  LeaveAndComeBack();
  // Just past the limit of 4 s with no ad loaded: the panel goes down and reports false.
  RunSeconds(4.2);
  EXPECT_FALSE(Covered());
  EXPECT_THAT(events, ElementsAre(false));
  EXPECT_TRUE(AppMaximizedPausePanel::failedOnce);

  // The next return does not make the player wait in vain: it asks for an ad for next time.
  LeaveAndComeBack();
  EXPECT_FALSE(Covered());
  EXPECT_THAT(events, ElementsAre(false, false));
  // One request came from the first return and one from the second, which gave up its wait but
  // still asked for an ad.
  EXPECT_EQ(unit->loads, 2);
  unit->loaded = true;
  // An earlier failure rules out waiting for a load, not showing: a ready ad still gets the panel
  // and its least wait.
  LeaveAndComeBack();
  EXPECT_TRUE(Covered());
  RunSeconds(1.1);
  EXPECT_EQ(unit->shows, 1);
}

TEST_F(AppMaximizedPausePanelTest, WithoutALeastWaitNoPanelShowsAndAReadyAdShowsAtOnce) {
  // The settings object is shared with the remote config, so the change counts for the return that
  // follows.
  remote->appMaximizedMinLoadTime = 0;
  unit->loaded = true;
  LeaveAndComeBack();
  EXPECT_FALSE(Covered());
  RunFrames(2);
  EXPECT_EQ(unit->shows, 1);
}

TEST_F(AppMaximizedPausePanelTest, AReturnBringsNoAdWhenTheLevelOrTheAdSystemIsNotReady) {
  const struct {
    const char* name;
    void (*set)(AppMaximizedPausePanelTest&);
  } cases[] = {
      {"switched off", [](auto& t) { t.remote->isAppMaximizedAdActive = 0; }},
      {"not started", [](auto&) { AdManager_Template::Initialized = false; }},
      {"an ad on screen", [](auto&) { AdManager_Template::MinimizedForAd = true; }},
      {"a new level", [](auto& t) { t.session->NewSession = true; }},
      {"a finished level", [](auto& t) { t.session->FinishedSession = true; }},
      {"no level", [](auto&) { Ad().session = nullptr; }},
  };
  // The ad is ready throughout, so the condition set by a case is what keeps it from showing.
  unit->loaded = true;
  for (const auto& c : cases) {
    c.set(*this);
    LeaveAndComeBack();
    // Long enough for the least wait of 1 s to end, so an ad wrongly started would have shown.
    RunSeconds(1.5);
    EXPECT_EQ(Ad().checks, 0) << c.name;
    // Undoes whatever the case changed, so that the next one differs from the normal state in a
    // single point. The counters are not cleared, and the checks after the loop therefore cover
    // the six cases together.
    remote->isAppMaximizedAdActive = 1;
    AdManager_Template::Initialized = true;
    AdManager_Template::MinimizedForAd = false;
    session->NewSession = session->FinishedSession = false;
    Ad().session = session;
  }
  EXPECT_EQ(unit->shows, 0);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(resets, 0) << "a return that is not handled restarts nothing";

  // Away for less than the pacing allows: the check says no, and nothing covers the level.
  Ad().results.Check = false;
  // Everything is in order again, so this return is handled: it restarts the timers once, and the
  // refusal is reported as one false event.
  LeaveAndComeBack();
  EXPECT_EQ(resets, 1) << "the time away counts from the moment of leaving";
  EXPECT_FALSE(Covered());
  EXPECT_THAT(events, ElementsAre(false));
}

TEST_F(AppMaximizedPausePanelTest, ThePauseScreenHandlesFocusExactlyWhenThePanelCannot) {
  EXPECT_FALSE(AppMaximizedPausePanel::MinimizingTriggersNormalPause());
  remote->isAppMaximizedAdActive = 0;
  EXPECT_TRUE(AppMaximizedPausePanel::MinimizingTriggersNormalPause());
  remote->isAppMaximizedAdActive = 1;
  AdManager_Template::Initialized = false;
  EXPECT_TRUE(AppMaximizedPausePanel::MinimizingTriggersNormalPause());
  AdManager_Template::Initialized = true;
  // The question is static and can be asked with no panel alive. The frame after Destroy lets the
  // removal take effect first.
  At("Wait").Destroy();
  RunFrames(1);
  EXPECT_TRUE(AppMaximizedPausePanel::MinimizingTriggersNormalPause()) << "no panel in the scene";
}

}  // namespace
}  // namespace game
