/*
 * Follows an interstitial unit through loading, showing, closing and failing, with the fake
 * service emitting the callbacks. The unit relays them through the main-thread queue, so the
 * events collected in heard are checked after a Drain. A shown ad can be closed by the displayed
 * callback or by the app's return to the foreground, and whichever comes first must be the only
 * one to count. Callbacks are raised for the whole ad format, so the unit has to pick out its own
 * by id.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "game/Ads/Core/AdUnitTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Ad_Video_InterstitialTest : public AdUnitTest {
 protected:
  /// Counts the unit's events by name.
  void Hear(Ad_Video_Interstitial& unit) {
    unit.OnInterstitialLoaded.Add(this, [this](auto&, auto&) { heard.push_back("loaded"); });
    unit.OnInterstitialFailedToLoad.Add(this, [this](auto&, auto&) { heard.push_back("failed"); });
    unit.OnInterstitialFailedToShow.Add(
        this, [this](auto&, auto&, auto&) { heard.push_back("not shown"); });
    unit.OnInterstitialClosed.Add(this, [this](auto&, const AdInfo& info) {
      heard.push_back("closed by " + info.networkName);
    });
  }
  /// Loads and shows an ad of the unit, and drains what that queued.
  void ShowOne(Ad_Video_Interstitial& unit) {
    // Readiness has to be set before Show, which would otherwise start a load instead of showing.
    ads.SetReady(Format::Interstitial, unit.ID());
    unit.Show();
    Drain();
  }

  // Member initialisers run after the base constructor, so the service already counts as started
  // when this unit is initialised.
  std::shared_ptr<Ad_Video_Interstitial> unit = Make<Ad_Video_Interstitial>("Video", "int-1");
  std::vector<std::string> heard;
};

TEST_F(Ad_Video_InterstitialTest, ShowsAReadyAdWithItsPlacementAndClosesOnceWhenDisplayedFirst) {
  Hear(*unit);
  ShowOne(*unit);
  ASSERT_EQ(ads.shows.size(), 1u);
  EXPECT_EQ(ads.shows[0].placement, "VideoPlacement");
  EXPECT_TRUE(unit->isShowing());
  EXPECT_TRUE(AdManager_Template::MinimizedForAd);

  // The service's displayed callback closes it; the return to the foreground before that relay
  // has run must not close it again.
  ads.On(Format::Interstitial).displayed.Emit("int-1", ads.InfoFor("int-1", "NetA"));
  AdManager_Template::OnAppUnpaused.Emit();
  Drain();
  // The name is that of the displayed callback. A close caused by the return to the foreground
  // would report "TestMediation" instead.
  EXPECT_THAT(heard, ElementsAre("closed by NetA"));
  EXPECT_FALSE(unit->isShowing());
  EXPECT_EQ(unit->LastMediationClassName(), "NetA");

  // The next show closes again.
  ShowOne(*unit);
  ads.On(Format::Interstitial).displayed.Emit("int-1", ads.InfoFor("int-1", "NetB"));
  Drain();
  EXPECT_THAT(heard, ElementsAre("closed by NetA", "closed by NetB"));
}

TEST_F(Ad_Video_InterstitialTest, AReturnToTheForegroundClosesAndALateDisplayedCallbackDoesNot) {
  Hear(*unit);
  ShowOne(*unit);
  AdManager_Template::OnAppUnpaused.Emit();
  // The callback comes from a second thread, joined before Drain so that the order is fixed: the
  // return to the foreground came first, and the single close carries its "TestMediation", not
  // "NetA".
  std::thread late(
      [&] { ads.On(Format::Interstitial).displayed.Emit("int-1", ads.InfoFor("int-1", "NetA")); });
  late.join();
  Drain();
  EXPECT_THAT(heard, ElementsAre("closed by TestMediation"));
  EXPECT_FALSE(unit->isShowing());
}

TEST_F(Ad_Video_InterstitialTest, AReturnToTheForegroundWhileNotShowingRaisesNothing) {
  Hear(*unit);
  AdManager_Template::OnAppUnpaused.Emit();
  Drain();
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Ad_Video_InterstitialTest, AnAdGoneBetweenTheTwoLooksTakesNoScreenAndLoadsAgain) {
  // The ad is ready for one look only, so Show passes its first check and fails the next. It must
  // not be left marked as showing.
  ads.SetReadyFor(Format::Interstitial, "int-1", 1);
  unit->Show();
  EXPECT_FALSE(AdManager_Template::MinimizedForAd);
  EXPECT_FALSE(unit->isShowing());
  EXPECT_TRUE(ads.shows.empty());
  // Started, rather than Showing, proves that the abandoned show left the unit free to load.
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(Ad_Video_InterstitialTest, ShowWithoutAReadyAdLoadsOnceAndShowsNothingWhenLoaded) {
  Hear(*unit);
  unit->Show();
  EXPECT_EQ(ads.LoadsOf(Format::Interstitial, "int-1"), 1);
  ads.SetReady(Format::Interstitial, "int-1");
  ads.On(Format::Interstitial).loaded.Emit("int-1", ads.InfoFor("int-1", "NetA"));
  Drain();
  EXPECT_THAT(heard, ElementsAre("loaded"));
  // The load begun by Show carries no wish to show, so the ad just stays ready for the next call.
  EXPECT_TRUE(ads.shows.empty());
  EXPECT_TRUE(unit->isLoaded());
  EXPECT_EQ(unit->LastMediationClassName(), "NetA");
}

TEST_F(Ad_Video_InterstitialTest, UnderNoAdsItNeitherLoadsNorShows) {
  noAds = true;
  unit->Show();
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::NoAds);
  // A ready ad is refused too, so no-ads is checked on showing and not just on loading.
  ads.SetReady(Format::Interstitial, "int-1");
  unit->Show();
  EXPECT_TRUE(ads.loads.empty());
  EXPECT_TRUE(ads.shows.empty());
}

TEST_F(Ad_Video_InterstitialTest, AFailedShowClearsShowingWithoutAClose) {
  Hear(*unit);
  ShowOne(*unit);
  ads.On(Format::Interstitial).displayFailed.Emit("int-1", {3, "gone"}, ads.InfoFor("int-1"));
  Drain();
  EXPECT_THAT(heard, ElementsAre("not shown"));
  // If the flag stayed set, later loads would be answered with Showing.
  EXPECT_FALSE(unit->isShowing());
}

TEST_F(Ad_Video_InterstitialTest, CallbacksOfAnotherUnitChangeNothing) {
  Hear(*unit);
  auto other = Make<Ad_Video_Interstitial>("StaticInterstitial", "int-2");
  ShowOne(*unit);
  auto& on = ads.On(Format::Interstitial);
  on.loaded.Emit("int-2", ads.InfoFor("int-2", "Other"));
  on.loadFailed.Emit("int-2", {1, "no fill"});
  on.displayed.Emit("int-2", ads.InfoFor("int-2", "Other"));
  on.displayFailed.Emit("int-2", {1, "no"}, ads.InfoFor("int-2"));
  Drain();
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_TRUE(unit->isShowing());
  // Still empty, so not even the network name was taken from the other unit's callbacks.
  EXPECT_EQ(unit->LastMediationClassName(), "");
}

TEST_F(Ad_Video_InterstitialTest, ALoadAskedBeforeTheExtrasFinishRunsOnceAfterThemWithoutShowing) {
  std::function<void()> finishBid;
  // Registered after the fixture's own unit was made, so the hook holds back only the unit created
  // next.
  AdMediationExtraManager::AddExtraInterstitialCreate(
      [&](Ad_Video&, std::function<void()> finished) { finishBid = std::move(finished); });
  auto waiting = Make<Ad_Video_Interstitial>("StaticInterstitial", "int-2");

  EXPECT_EQ(waiting->LoadAd(true), LoadAdResponse::NotInialziedError);
  // Asking twice while waiting leaves one pending load, as the count of one below shows.
  EXPECT_EQ(waiting->LoadAd(true), LoadAdResponse::NotInialziedError);
  EXPECT_TRUE(ads.loads.empty());
  // The extras finish on another thread, and the load is counted without a Drain, so the deferred
  // load does not wait for the main-thread queue.
  std::thread bidder(finishBid);
  bidder.join();
  EXPECT_EQ(ads.LoadsOf(Format::Interstitial, "int-2"), 1);

  ads.SetReady(Format::Interstitial, "int-2");
  ads.On(Format::Interstitial).loaded.Emit("int-2", ads.InfoFor("int-2"));
  Drain();
  // Both early calls passed true, but the deferred load forgets the wish to show.
  EXPECT_TRUE(ads.shows.empty());
}

}  // namespace
}  // namespace game
