#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "engine/scenes/Scenes.h"
#include "game/Ads/Core/AdManagerFixture.h"

namespace game {
namespace {

/// A change of scene behind the loading screen, with the ad manager in place. The player is a
/// returning one at the level of the ad after the splash.
class LoadingScreenAdsTest : public AdManagerFixture {
 protected:
  LoadingScreenAdsTest() {
    WriteAsset("scenes/Target.json", R"({"objects": [{"name": "Target"}]})");
    WriteAsset("scenes/Other.json", R"({"objects": [{"name": "Other"}]})");
    engine::Scenes::Load("LoadingScene", engine::SceneMode::Additive);
    RunFrames(1);
    progression->THRLVL_INITIAL_INTERSTITIAL = 30;
    SetLevel(30);
  }

  /// Starts a change and counts its callback.
  void Change(const std::string& scene, std::function<void()> also = {}) {
    LoadingScreenManager::LoadScene(scene, [this, also] {
      ++callbacks;
      if (also) also();
    });
  }
  static bool Changing() { return LoadingScreenManager::InLoadingScreen; }
  static bool Shown(const std::string& name) { return engine::World::FindNamed(name) != nullptr; }

  int callbacks = 0;
};

TEST_F(LoadingScreenAdsTest, BeforeTheAdServiceStartsTheScreenGoesAtOnceWithoutAFade) {
  AdManager_Template::Initialized = false;
  Change("Target");
  RunSeconds(1.3);
  EXPECT_TRUE(Shown("Target"));
  EXPECT_FALSE(Changing());
  EXPECT_FALSE(LoadingScreenManager::doFade);
  EXPECT_FALSE(LoadingScreenManager::InitialInterstitial);
}

TEST_F(LoadingScreenAdsTest, TheInitialAdHasItsTurnOnceARunAndEveryChangeGoesOnOnce) {
  Change("Target");
  RunSeconds(1.3);
  EXPECT_TRUE(LoadingScreenManager::InitialInterstitial);
  EXPECT_FALSE(LoadingScreenManager::doFade) << "the ad takes the fade's place";
  TakeLog();  // no unit is set up: it says so, and goes on
  EXPECT_FALSE(Changing());
  EXPECT_EQ(callbacks, 1);

  // The next change takes the ordinary way, with a fade.
  Change("Other");
  RunSeconds(2);
  EXPECT_TRUE(LoadingScreenManager::doFade);
  EXPECT_FALSE(Changing());
  EXPECT_EQ(callbacks, 2);
}

TEST_F(LoadingScreenAdsTest, ANewPlayerGetsNoInitialAd) {
  flow.wasNewProfile = true;
  Change("Target");
  RunSeconds(2);
  EXPECT_FALSE(LoadingScreenManager::InitialInterstitial);
  EXPECT_TRUE(LoadingScreenManager::doFade);
  EXPECT_FALSE(Changing());
}

TEST_F(LoadingScreenAdsTest, AnInterstitialOnScreenHoldsTheScreenUntilItEndsOrThreeSeconds) {
  LoadingScreenManager::InitialInterstitial = true;
  for (const double closesAfter : {1.0, 10.0}) {
    SCOPED_TRACE(closesAfter);
    // The new scene's start shows one, as a level's start may.
    Change(closesAfter < 5 ? "Target" : "Other",
           [] { LoadingScreenManager::WaitInterstitial = true; });
    double waited = 0;
    while (!LoadingScreenManager::WaitInterstitial && waited < 5) {
      RunFrames(1);
      waited += kFrame;
    }
    ASSERT_TRUE(LoadingScreenManager::WaitInterstitial);
    RunSeconds(std::min(closesAfter, 2.9));
    EXPECT_TRUE(Changing());
    if (closesAfter < 5) LoadingScreenManager::WaitInterstitial = false;
    RunSeconds(0.3);
    EXPECT_FALSE(LoadingScreenManager::WaitInterstitial);
    RunSeconds(0.6);  // the fade
    EXPECT_FALSE(Changing());
  }
  EXPECT_EQ(callbacks, 2);
}

TEST_F(LoadingScreenAdsTest, TheInitialAdShowsAndTheChangeGoesOnOnceItCloses) {
  ASSERT_TRUE(SetUpInterstitials({AdManager::INIT_INTERSTITIAL_UNIT_ID}));
  const auto format = platform::AdMediation::Format::Interstitial;
  mediation.SetReady(format, "id-InitialInterstitial");

  Change("Target");
  RunSeconds(2);
  ASSERT_EQ(mediation.shows.size(), 1u);
  EXPECT_TRUE(Changing()) << "it waits while the ad is up";
  const auto info = mediation.InfoFor("id-InitialInterstitial");
  mediation.On(format).displayed.Emit("id-InitialInterstitial", info);
  mediation.On(format).hidden.Emit("id-InitialInterstitial", info);
  RunFrames(5);
  EXPECT_FALSE(Changing());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(mediation.shows.size(), 1u);
  TakeLog();
}

}  // namespace
}  // namespace game
