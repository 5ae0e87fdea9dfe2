/*
 * Follows a rewarded unit from loading through the reward to the close, recording its events by
 * name in the order they are raised. Show without a ready ad starts a load and shows the ad when
 * it arrives, unless that load fails. The service's callbacks act on the unit at once where
 * showing is concerned, while the events wait in the queue for Drain.
 */
#include <gmock/gmock.h>

#include "Ads/Core/Ad_Video_Rewarded.h"
#include "game/Ads/Core/AdUnitTest.h"
#include "platform/Device.h"

namespace game {
namespace {

using testing::ElementsAre;

class Ad_Video_RewardedTest : public AdUnitTest {
 protected:
  // The body runs after the members are initialised, so unit and heard both exist by the time the
  // handlers are added.
  Ad_Video_RewardedTest() {
    unit->OnRewardedStartedLoading.Add(this, [this](auto&) { heard.push_back("started"); });
    unit->OnRewardedStoppedLoading.Add(this, [this](auto&) { heard.push_back("stopped"); });
    unit->OnRewardedLoaded.Add(this, [this](auto&, auto&) { heard.push_back("loaded"); });
    unit->OnRewardedFailedToLoad.Add(this, [this](auto&, auto&) { heard.push_back("failed"); });
    unit->OnRewardedFailedToShow.Add(this,
                                     [this](auto&, auto&, auto&) { heard.push_back("not shown"); });
    unit->OnRewardedClosed.Add(this, [this](auto&, auto&) { heard.push_back("closed"); });
    unit->OnRewardedPaidEvent.Add(this, [this](auto&, auto&) { heard.push_back("paid"); });
    unit->OnRewardedAdRevenuePaidEvent.Add(this,
                                           [this](auto&, auto&) { heard.push_back("revenue"); });
    unit->OnRewardedUserEarnedReward.Add(this, [this](auto&, const AdReward& reward, auto&) {
      heard.push_back("earned " + std::to_string(reward.amount) + " " + reward.label);
    });
  }
  void ShowOne() {
    ads.SetReady(Format::Rewarded, "rw-1");
    unit->Show();
    Drain();
  }

  std::shared_ptr<Ad_Video_Rewarded> unit = Make<Ad_Video_Rewarded>("default", "rw-1");
  std::vector<std::string> heard;
};

TEST_F(Ad_Video_RewardedTest, ShowWithoutAReadyAdLoadsItAndShowsItOnceLoaded) {
  unit->Show();
  EXPECT_EQ(ads.LoadsOf(Format::Rewarded, "rw-1"), 1);
  EXPECT_TRUE(ads.shows.empty());

  ads.SetReady(Format::Rewarded, "rw-1");
  ads.On(Format::Rewarded).loaded.Emit("rw-1", ads.InfoFor("rw-1", "NetA"));
  // Checked before Drain on purpose: the ad is shown from within the loaded callback, not by a
  // queued action.
  ASSERT_EQ(ads.shows.size(), 1u);
  EXPECT_EQ(ads.shows[0].placement, "defaultPlacement");
  Drain();
  EXPECT_THAT(heard, ElementsAre("started", "loaded", "stopped"));
  EXPECT_TRUE(unit->isShowing());

  ads.On(Format::Rewarded).receivedReward.Emit("rw-1", {"coins", 25}, ads.InfoFor("rw-1"));
  // Here the hidden callback closes the ad, and its info supplies the new network name, "NetB".
  ads.On(Format::Rewarded).hidden.Emit("rw-1", ads.InfoFor("rw-1", "NetB"));
  Drain();
  EXPECT_THAT(heard, ElementsAre("started", "loaded", "stopped", "earned 25 coins", "closed"));
  EXPECT_FALSE(unit->isShowing());
  EXPECT_EQ(unit->LastMediationClassName(), "NetB");
}

TEST_F(Ad_Video_RewardedTest, AFailedLoadEndsTheLoadingAndShowsNothingLater) {
  unit->Show();
  ads.On(Format::Rewarded).loadFailed.Emit("rw-1", {2, "no fill"});
  Drain();
  EXPECT_THAT(heard, ElementsAre("started", "failed", "stopped"));
  // The failed load used up the wish to show left by Show. A later load, even with an ad ready,
  // must not bring one up unasked.
  ads.SetReady(Format::Rewarded, "rw-1");
  ads.On(Format::Rewarded).loaded.Emit("rw-1", ads.InfoFor("rw-1"));
  EXPECT_TRUE(ads.shows.empty());
}

TEST_F(Ad_Video_RewardedTest, RevenueIsReportedAsPaidAndAClickIsNot) {
  ShowOne();
  ads.On(Format::Rewarded).clicked.Emit("rw-1", ads.InfoFor("rw-1"));
  Drain();
  // Also shows that displaying a ready ad raises none of the loading events.
  EXPECT_THAT(heard, ElementsAre());
  ads.On(Format::Rewarded).revenuePaid.Emit("rw-1", ads.InfoFor("rw-1"));
  Drain();
  // One revenue callback raises two events, in this order.
  EXPECT_THAT(heard, ElementsAre("revenue", "paid"));
}

TEST_F(Ad_Video_RewardedTest, AnAdGoneBetweenTheTwoLooksTakesNoScreenAndLoadsAgain) {
  // Ready for a single look: the first check in Show succeeds and the next finds no ad, so the
  // screen must not count as taken.
  ads.SetReadyFor(Format::Rewarded, "rw-1", 1);
  unit->Show();
  EXPECT_FALSE(AdManager_Template::MinimizedForAd);
  EXPECT_FALSE(unit->isShowing());
  EXPECT_TRUE(ads.shows.empty());
  EXPECT_EQ(unit->LoadAd(true), LoadAdResponse::Started);
}

TEST_F(Ad_Video_RewardedTest, ShowUnderNoAdsShowsAReadyAdButLoadsNone) {
  noAds = true;
  unit->Show();
  EXPECT_TRUE(ads.loads.empty());
  // No-ads stops the load above but not an ad that is already there, unlike the interstitial unit,
  // which refuses both.
  ShowOne();
  EXPECT_EQ(ads.shows.size(), 1u);
}

TEST_F(Ad_Video_RewardedTest, AFailedShowIsLoggedOnlyWithoutNetworkAndNamesTheLastNetwork) {
  ShowOne();
  // Leaves "NetA" as the last network. The log line below must quote it, although the failing
  // callbacks are not given that name.
  ads.On(Format::Rewarded).hidden.Emit("rw-1", ads.InfoFor("rw-1", "NetA"));
  ShowOne();
  ads.On(Format::Rewarded).displayFailed.Emit("rw-1", {4, "broken"}, ads.InfoFor("rw-1"));
  Drain();
  EXPECT_THAT(TakeLog(), ElementsAre());
  EXPECT_FALSE(unit->isShowing());

  // The first failure, with the network reachable, logged nothing. The same failure now has to
  // log.
  platform::Device::Current().reachable = false;
  ShowOne();
  ads.On(Format::Rewarded).displayFailed.Emit("rw-1", {4, "broken"}, ads.InfoFor("rw-1"));
  Drain();
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Ads: Rewarded Failed To Show: broken with "
                                                        "mediation: NetA")));
  EXPECT_THAT(heard, ElementsAre("closed", "not shown", "not shown"));
}

}  // namespace
}  // namespace game
