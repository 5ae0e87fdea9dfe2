/*
 * Follows a bid from the creation of an ad unit to the ad request that carries it. The fixture
 * sets small settings and registers the requesters as creation hooks, so making a unit looks up
 * the slot of its alias and sends a request to the fake bidding service. The unit is held back
 * until the test lets the request succeed or fail; the answer is then stored as a local extra
 * under the unit's id, and the unit goes on. The last tests cover slot groups and lookups without
 * a unit.
 */
#include <gmock/gmock.h>

#include "Ads/Core/Ad_Banner.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Core/Ad_Video_Rewarded.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "Ads/Modules/AmazonExtras/AmazonExtrasRequesters.h"
#include "game/Ads/Core/AdUnitTest.h"
#include "support/FakeHeaderBidding.h"

namespace game {
namespace {

using platform::HeaderBidding;
using testing::ElementsAre;
using testing::HasSubstr;
using BidRequest = HeaderBidding::BidRequest;

class AmazonExtrasRequestersTest : public AdUnitTest {
 protected:
  AmazonExtrasRequestersTest() {
    // One requester per alias for the whole run; each test is a run of its own.
    AmazonExtrasBanner::instances.clear();
    auto settings = std::make_shared<AdSettings_AmazonExtras>();
    settings->AmazonBannersUUIDs = {BannerIDWrapper("default", "b-50")};
    settings->AmazonBannersUUIDs[0].UUID_728_Android = "b-728";
    settings->AmazonInterstitialUUIDs = {
        InterstitialIDWrapper("Video", "i-video", true),
        InterstitialIDWrapper("StaticInterstitial", "i-still", false)};
    // Only the video record gets a size, which its bid request has to carry.
    settings->AmazonInterstitialUUIDs[0].VideoSize = {640, 960};
    settings->AmazonRewardedlUUIDs = {RewardedIDWrapper("default", "r-1")};
    // Settings and hooks have to stand before a unit is made, since the unit runs the hooks while
    // it is being created.
    AdSettings_AmazonExtras::Initialize(settings);
    AdMediationExtraManager::AddExtraBannerCreate(&AmazonExtrasBanner::ResolveAmazonMediationExtra);
    AdMediationExtraManager::AddExtraInterstitialCreate(
        &AmazonExtrasInterstitial::ResolveAmazonMediationExtra);
    AdMediationExtraManager::AddExtraRewardedCreate(
        &AmazonExtrasRewarded::ResolveAmazonMediationExtra);
  }

  template <class Answer>
  const Answer* Extra(const std::string& id, const std::string& key) {
    const auto found = ads.localExtras.find({id, key});
    // The pointer form of any_cast gives null on another type, so null means that the extra is
    // missing or is not an Answer.
    return found == ads.localExtras.end() ? nullptr : std::any_cast<Answer>(&found->second);
  }

  support::FakeHeaderBidding& bidding = HeaderBidding::Replace<support::FakeHeaderBidding>();
};

TEST_F(AmazonExtrasRequestersTest, AnInterstitialLoadWaitsForItsBidWhichGoesWithIt) {
  auto unit = Make<Ad_Video_Interstitial>("Video", "int-1");
  ASSERT_EQ(bidding.requests.size(), 1u);
  const BidRequest& request = *bidding.requests[0];
  EXPECT_EQ(request.kind, BidRequest::Kind::Video);
  EXPECT_EQ(request.slotUuid, "i-video");
  EXPECT_EQ(request.width, 640);
  EXPECT_EQ(request.height, 960);

  // Until the bid is answered the unit counts as not initialized, and no load reaches the
  // mediation.
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::NotInialziedError);
  EXPECT_TRUE(ads.loads.empty());
  bidding.requests[0]->Succeed({"i-video", "p1"});
  ASSERT_NE((Extra<HeaderBidding::BidResponse>("int-1", "amazon_ad_response")), nullptr);
  // The load refused above has started by itself once the bid was in, without a second LoadAd.
  EXPECT_EQ(ads.LoadsOf(Format::Interstitial, "int-1"), 1);
  // Later loads ask for no new bid.
  EXPECT_EQ(bidding.requests.size(), 1u);
}

TEST_F(AmazonExtrasRequestersTest, AStillInterstitialAsksForADisplayBidAndPassesOnItsFailure) {
  auto unit = Make<Ad_Video_Interstitial>("StaticInterstitial", "int-2");
  ASSERT_EQ(bidding.requests.size(), 1u);
  EXPECT_EQ(bidding.requests[0]->kind, BidRequest::Kind::Display);
  EXPECT_EQ(bidding.requests[0]->slotUuid, "i-still");
  bidding.requests[0]->Fail({204, "no bid"});
  // A failed bid is passed on under a key of its own and also ends the wait, so the load below can
  // start.
  const auto* error = Extra<HeaderBidding::BidError>("int-2", "amazon_ad_error");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, "no bid");
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AmazonExtrasRequestersTest, AnAliasWithoutASlotAsksForNoBid) {
  auto unit = Make<Ad_Video_Interstitial>("InitialInterstitial", "int-3");
  // The fixture has no record for this alias, so the lookup gives an empty slot id and the unit
  // goes on at once.
  EXPECT_TRUE(bidding.requests.empty());
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AmazonExtrasRequestersTest, ARewardedUnitAsksForAVideoBid) {
  auto unit = Make<Ad_Video_Rewarded>("default", "rw-1");
  ASSERT_EQ(bidding.requests.size(), 1u);
  EXPECT_EQ(bidding.requests[0]->kind, BidRequest::Kind::Video);
  // The fixture sets no size for rewarded slots, so these are the defaults.
  EXPECT_EQ(bidding.requests[0]->width, 320);
  EXPECT_EQ(bidding.requests[0]->height, 480);
  bidding.requests[0]->Succeed({"r-1", "p2"});
  EXPECT_NE((Extra<HeaderBidding::BidResponse>("rw-1", "amazon_ad_response")), nullptr);
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AmazonExtrasRequestersTest, WithoutSettingsUnitsSayWhyAndGoOn) {
  AdSettings_AmazonExtras::Initialize(nullptr);
  auto unit = Make<Ad_Video_Rewarded>("default", "rw-1");
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("Could Not load Amazon ad: Ads: AmazonSettings are null")));
  EXPECT_TRUE(bidding.requests.empty());
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AmazonExtrasRequestersTest, OnlyTheFirstBannerOfAnAliasWaitsForABid) {
  auto config = std::make_shared<AdConfig_Banner>();
  config->Alias = "default";
  config->Real_AdUnitID = "bn-1";
  auto first = Make<Ad_Banner>(config);
  ASSERT_EQ(bidding.requests.size(), 1u);
  EXPECT_EQ(bidding.requests[0]->kind, BidRequest::Kind::SmartBanner);
  EXPECT_EQ(bidding.requests[0]->slotGroup, "SmartAmazonBanner_default");
  // The platform banner is made only after the bid, so that the answer can go with it.
  EXPECT_TRUE(ads.banners.empty());

  // The alias already has its requester, so this banner goes on at once, even while the first
  // still waits.
  auto second = Make<Ad_Banner>("default", "bn-2");
  EXPECT_TRUE(ads.banners.contains("bn-2"));
  EXPECT_EQ(bidding.requests.size(), 1u);

  bidding.requests[0]->Succeed({"b-50", "p3"});
  EXPECT_NE((Extra<HeaderBidding::BidResponse>("bn-1", "amazon_ad_response")), nullptr);
  EXPECT_TRUE(ads.banners.contains("bn-1"));
}

TEST_F(AmazonExtrasRequestersTest, TheBannerRequesterLetsItsBidGoOnceAfterTheBannerHasLoaded) {
  auto banner = Make<Ad_Banner>("default", "bn-1");
  ASSERT_EQ(bidding.requests.size(), 1u);
  bidding.requests[0]->Succeed({"b-50", "p3"});
  // The requester stays in the static map after the bid, since it still has to stop the request
  // when the banner has loaded.
  const auto requester = AmazonExtrasBanner::instances.at("default");

  requester->BannerLoaded_Listener(*banner, {});
  ASSERT_EQ(bidding.stopped.size(), 1u);
  EXPECT_EQ(bidding.stopped[0], bidding.requests[0].get());
  // Nothing is left to let go, whichever event comes next.
  requester->BannerFail_Listener(*banner, {});
  requester->BannerLoaded_Listener(*banner, {});
  EXPECT_EQ(bidding.stopped.size(), 1u);
}

TEST_F(AmazonExtrasRequestersTest, SlotGroupsLackTheSizesWithoutIdsAndStopAtAnError) {
  AdSettings_AmazonExtras settings;
  // The constructor puts its id in both sizes: "both" gets two slots, "half" loses the wide one
  // below, and "none" starts with two empty ids.
  settings.AmazonBannersUUIDs = {BannerIDWrapper("both", "x"), BannerIDWrapper("half", "y"),
                                 BannerIDWrapper("none", ""), BannerIDWrapper("after", "z")};
  settings.AmazonBannersUUIDs[1].UUID_728_Android.clear();
  // Counts from zero: the groups of "both", "half" and "none" are accepted, and that of "after",
  // the fourth, is refused.
  bidding.failFromGroup = 3;
  AmazonExtrasBanner::GenerateSlotGroups(settings);

  ASSERT_EQ(bidding.groups.size(), 3u);
  EXPECT_EQ(bidding.groups[0].name, "SmartAmazonBanner_both");
  EXPECT_EQ(bidding.groups[0].slots.size(), 2u);
  ASSERT_EQ(bidding.groups[1].slots.size(), 1u);
  EXPECT_EQ(bidding.groups[1].slots[0].width, 320);
  EXPECT_TRUE(bidding.groups[2].slots.empty());
  // One line for "half", two for "none" and one for the refusal, in the order of the records.
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("empty ID728 for half"), HasSubstr("empty ID for none"),
                          HasSubstr("empty ID728 for none"),
                          HasSubstr("Error en SlotGroup slot group refused")));
}

TEST_F(AmazonExtrasRequestersTest, LookupsFindTheFirstRecordOfAnAliasOrAnEmptyOne) {
  AdSettings_AmazonExtras settings;
  settings.AmazonInterstitialUUIDs = {InterstitialIDWrapper("a", "first", true),
                                      InterstitialIDWrapper("a", "second", false)};
  EXPECT_EQ(settings.GetInterstitialUUID("a").RealUUID(), "first");
  // A miss gives a record by value with empty ids and zero size, so callers test the id and need
  // no null check.
  const InterstitialIDWrapper missing = settings.GetInterstitialUUID("b");
  EXPECT_EQ(missing.RealUUID(), "");
  EXPECT_FALSE(missing.IsVideo);
  EXPECT_EQ(missing.VideoSize.x, 0);
  EXPECT_EQ(settings.GetBannerUUID("a").RealUUID728(), "");
}

}  // namespace
}  // namespace game
