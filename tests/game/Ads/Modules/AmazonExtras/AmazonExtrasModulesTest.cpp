/*
 * Checks what the bidding modules do when an ad start runs them, with a fake bidding service that
 * records the app id, privacy values and slot groups. Start puts a module through Initialize with
 * a context that names the formats in use, and these decide whether the core, banner and
 * interstitial modules act. The core leaves the loaded settings in a static instance, where ad
 * units later look for their slots, so a unit made without the core's run finds none.
 */
#include <gmock/gmock.h>

#include "Ads/Core/AdManager.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "Ads/Modules/AmazonExtras/AmazonExtrasModules.h"
#include "engine/objects/Object.h"
#include "game/Ads/Core/AdUnitTest.h"
#include "support/FakeHeaderBidding.h"

namespace game {
namespace {

using platform::HeaderBidding;
using testing::ElementsAre;
using testing::HasSubstr;

class AmazonExtrasModulesTest : public AdUnitTest {
 protected:
  /// Starts a module with the shipped settings and these format modules in the list.
  template <class Module>
  void Start(std::vector<std::string> formats) {
    // Formats pile up over the calls of a test, so a later Start with an empty list still sees the
    // earlier ones.
    for (auto& name : formats) links.emplace_back(name, true, AdModuleType::AdFormat, 10);
    auto context = std::make_shared<AdModulesContext>();
    context->TotalList = &links;
    Module().Initialize({.ManagerInstance = &manager,
                         .Callback = [this] { ++ready; },
                         .ScriptableObjectLoaderHelper =
                             [this](std::string name, auto callback) {
                               loaded.push_back(name);
                               callback(engine::Resources::Load<engine::Settings>(name));
                             },
                         .Context = context});
  }

  support::FakeHeaderBidding& bidding = HeaderBidding::Replace<support::FakeHeaderBidding>();
  engine::Object& host = engine::Object::Create("Ads");
  AdManager& manager = host.Add<AdManager>();
  std::vector<AdModuleLink> links;
  std::vector<std::string> loaded;
  int ready = 0;
};

TEST_F(AmazonExtrasModulesTest, TheShippedSettingsHaveASlotForEveryShippedAlias) {
  const auto settings = engine::Resources::Load<AdSettings_AmazonExtras>("AmazonConfig");
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->AmazonAppID_Android.empty());
  for (const char* alias : {"StaticInterstitial", "Video", "InitialInterstitial"}) {
    EXPECT_FALSE(settings->GetInterstitialUUID(alias).RealUUID().empty()) << alias;
  }
  EXPECT_TRUE(settings->GetInterstitialUUID("Video").IsVideo);
  EXPECT_FALSE(settings->GetRewardedUUID("default").RealUUID().empty());
  EXPECT_FALSE(settings->GetBannerUUID("default").RealUUID728().empty());
}

TEST_F(AmazonExtrasModulesTest, WithoutTheirFormatsTheModulesAreReadyAndDoNothing) {
  // Neither of these formats makes the core start; it wants interstitials or banners. Since the
  // links stay, the modules below are started with the same two.
  Start<AmazonExtrasModule>({"Rewardeds", "AppOpenAds"});
  Start<AmazonExtrasBannerModule>({});
  Start<AmazonExtrasInterstitialModule>({});
  Start<AmazonExtrasRewardedModule>({});
  EXPECT_EQ(ready, 4);
  EXPECT_THAT(loaded, ElementsAre());
  EXPECT_FALSE(bidding.appId);

  // No interstitial waits for a bid.
  auto unit = Make<Ad_Video_Interstitial>("Video", "int-1");
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AmazonExtrasModulesTest, TheCoreStartsTheBiddingServiceForInterstitialsOrBanners) {
  Start<AmazonExtrasModule>({"Interstitial"});
  EXPECT_EQ(ready, 1);
  EXPECT_THAT(loaded, ElementsAre("AmazonConfig"));
  // The core has made the loaded settings the static instance by now, which this line needs in
  // order to read the id.
  EXPECT_EQ(bidding.appId, AdSettings_AmazonExtras::SettingsInstance->AmazonAppID_Android);
  EXPECT_TRUE(bidding.privacy.useGeoLocation);
  EXPECT_EQ(bidding.network, "TestMediation");
}

TEST_F(AmazonExtrasModulesTest, TheFormatModulesHaveTheirUnitsWaitForBids) {
  Start<AmazonExtrasBannerModule>({"Banner", "Interstitial"});
  // Interstitial is still in the links from the line above, so this module acts although it is
  // given no format.
  Start<AmazonExtrasInterstitialModule>({});
  EXPECT_EQ(ready, 2);
  // The one shipped banner alias gives one group, with a slot for each of its two sizes.
  ASSERT_EQ(bidding.groups.size(), 1u);
  EXPECT_EQ(bidding.groups[0].name, "SmartAmazonBanner_default");
  EXPECT_EQ(bidding.groups[0].slots.size(), 2u);

  // The core has not run, so there are no settings to find the slots in.
  auto unit = Make<Ad_Video_Interstitial>("Video", "int-1");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("AmazonSettings are null")));
  // The failed lookup ends the wait, so missing bidding settings do not block the load.
  EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
}

TEST_F(AmazonExtrasModulesTest, TheBiddingStartWithoutSettingsFailsAndSaysSo) {
  AdSettings_AmazonExtras::Initialize(nullptr);
  manager.AmazonSetUp();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Ads: Amazon: APS failed to Init: Ads: "
                                               "AmazonSettings are null")));
  EXPECT_FALSE(bidding.appId);
}

TEST_F(AmazonExtrasModulesTest, TheBiddingStartLeavesConsentAloneWithoutAStoredEuropeanAnswer) {
  AdSettings_AmazonExtras::Initialize(
      engine::Resources::Load<AdSettings_AmazonExtras>("AmazonConfig"));
  // Runs the bidding start directly, without the core module. With no stored answer the two
  // consent fields keep their unset values, and the service starts all the same.
  manager.AmazonSetUp();
  EXPECT_TRUE(bidding.appId);
  EXPECT_EQ(bidding.privacy.consentPlatform, HeaderBidding::ConsentPlatform::Unset);
  EXPECT_EQ(bidding.privacy.consentStatus, HeaderBidding::ConsentStatus::Unknown);
}

TEST_F(AmazonExtrasModulesTest, TheirOwnEntriesAreInTheFirstGroupWithTheCoreFirst) {
  const AdModuleLink core = AmazonExtrasModule().Link();
  const AdModuleLink banner = AmazonExtrasBannerModule::ModuleLink();
  EXPECT_EQ(core.moduleName, "Amazon Mediation Extra Core");
  EXPECT_EQ(core.type, AdModuleType::MediationExtra);
  // Within a group the lower order starts first. The core has to lead because units look up their
  // slots in the settings it puts in place.
  EXPECT_LT(core.order, banner.order);
  EXPECT_EQ(AmazonExtrasRewardedModule::ModuleLink().moduleName, "Amazon Mediation Extra Rewarded");
}

}  // namespace
}  // namespace game
