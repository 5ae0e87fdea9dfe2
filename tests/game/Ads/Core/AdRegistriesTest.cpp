/*
 * Checks how AdManager turns lists of ad settings into units kept by alias, and how the static
 * facades and events of AdManager_Template reach them. Set-up makes a unit for each entry, takes
 * the first as the default of its format, hands the units to analytics and relays their events to
 * the manager's own. The tests put counting units in through the factory seams, or raise events on
 * real units, and look at what arrives at the other end. The registries, factories and flags are
 * static, so a test sets what it depends on itself.
 */
#include <gmock/gmock.h>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "services/Analytics/Analytics_Template.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "support/FakeAdMediation.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An interstitial unit that counts what it is asked.
class CountingInterstitial final : public Ad_Video_Interstitial {
 public:
  int shows = 0;
  bool loaded = false;

  // Counts without calling the base class, so no show goes on to the ad service.
  void Show() override { ++shows; }
  LoadAdResponse LoadAd(bool) override { return LoadAdResponse::Started; }

 protected:
  // The answer behind Interstitial_isLoaded, which a test sets through `loaded`.
  bool GetLoaded() override { return loaded; }
};

/// A banner unit that counts its shows.
class CountingBanner final : public Ad_Banner {
 public:
  int shows = 0;

  void Show() override { ++shows; }
};

/// What the relays reach, seen from a test.
struct Seams : AdManager_Template {
  using AdManager_Template::NewBanner;
  using AdManager_Template::NewInterstitial;
};
// The using-declarations make inherited members public here, so a test can read which units
// analytics was given.
struct AnalyticsSeams : Analytics_Template {
  using Analytics_Template::mediationBanners;
  using Analytics_Template::mediationInterstitials;
  using Analytics_Template::mediationRewardeds;
};

// Sets just the Android id. Set-up copies it to Real_AdUnitID, the id the unit goes by.
AdConfig Entry(std::string alias, std::string id) {
  AdConfig config;
  config.Alias = std::move(alias);
  config.AdUnitID_Android = std::move(id);
  return config;
}

class AdRegistriesTest : public GameTest {
 protected:
  /// A manager with one unit of each full-screen format: "Video", "default" and "InitialAppOpen".
  static AdManager& SetUpFullScreenUnits() {
    AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
    auto interstitials = std::make_shared<AdSettings_Interstitial>();
    interstitials->InterstitialConfigs = {Entry("Video", "int")};
    manager.SetUp_Interstitials(interstitials);
    auto rewardeds = std::make_shared<AdSettings_Rewarded>();
    rewardeds->RewardedConfigs = {Entry("default", "rwd")};
    manager.SetUp_Rewardeds(rewardeds);
    auto appOpens = std::make_shared<AdSettings_AppOpen>();
    appOpens->AppOpenConfigs = {Entry("InitialAppOpen", "aop")};
    manager.SetUp_AppOpen(appOpens);
    return manager;
  }

  // Put in place while the fixture is constructed, before any test body can make a unit that talks
  // to the ad service.
  support::FakeAdMediation& ads = platform::AdMediation::Replace<support::FakeAdMediation>();
};

// No manager is made here. Facades that act on the default unit answer with Error, false or
// nothing and stay silent; only the four lookups by alias write to the log, one line each. A
// banner that is not there still reports a height of 90.
TEST_F(AdRegistriesTest, WithoutUnitsEveryFacadeAnswersAsForAMissingUnit) {
  EXPECT_FALSE(AdManager_Template::NoAds()) << "no manager, no error";
  EXPECT_EQ(AdManager_Template::Interstitial_LoadAd(true), LoadAdResponse::Error);
  EXPECT_EQ(AdManager_Template::Rewarded_LoadAd(true), LoadAdResponse::Error);
  EXPECT_EQ(AdManager_Template::AppOpen_LoadAd(true), LoadAdResponse::Error);
  EXPECT_EQ(AdManager_Template::Banner_LoadAd(true), LoadAdResponse::Error);
  EXPECT_FALSE(AdManager_Template::Interstitial_isLoaded() ||
               AdManager_Template::Rewarded_isLoaded() || AdManager_Template::AppOpen_isLoaded() ||
               AdManager_Template::Banner_isLoaded() || AdManager_Template::Banner_Shown());
  AdManager_Template::Interstitial_Show();
  AdManager_Template::Rewarded_Show();
  AdManager_Template::AppOpen_Show();
  AdManager_Template::Banner_Show(true);
  AdManager_Template::Banner_Hide();
  EXPECT_EQ(AdManager_Template::Banner_Height(), 90);
  EXPECT_EQ(AdManager_Template::Banner_Width(), 0);
  EXPECT_FALSE(AdManager_Template::GetDefaultRewarded());

  EXPECT_FALSE(AdManager_Template::GetInterstitial("Video"));
  EXPECT_FALSE(AdManager_Template::GetBanner("default"));
  EXPECT_FALSE(AdManager_Template::GetAppOpen("InitialAppOpen"));
  EXPECT_FALSE(AdManager_Template::GetRewarded("default"));
  EXPECT_THAT(
      TakeLog(),
      ElementsAre(HasSubstr("NO INTERSTITIAL DICTIONARY"), HasSubstr("NO BANNER DICTIONARY"),
                  HasSubstr("NO APPOPEN DICTIONARY"), HasSubstr("NO REWARDED DICTIONARY")));
  EXPECT_TRUE(ads.loads.empty() && ads.shows.empty());
}

// An empty registry is not the same as none: the lookup complains about the alias instead of the
// dictionary. With no first entry there is no default, so loading still answers Error.
TEST_F(AdRegistriesTest, AnEmptyListGivesAnEmptyRegistryWithoutADefault) {
  AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
  manager.SetUp_Interstitials(std::make_shared<AdSettings_Interstitial>());
  EXPECT_EQ(AdManager_Template::Interstitial_LoadAd(false), LoadAdResponse::Error);
  EXPECT_FALSE(AdManager_Template::GetInterstitial("Video"));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Alias is not on interstitial dictionary")));
}

TEST_F(AdRegistriesTest, EachEntryBecomesAUnitAndTheFirstIsTheDefault) {
  std::vector<std::shared_ptr<CountingInterstitial>> made;
  // Takes the place of the factory that set-up calls for each entry. The unit is shared by `made`
  // and the manager, and the lambda refers to a local vector, so it must not be called once the
  // test has ended.
  Seams::NewInterstitial = [&] {
    return made.emplace_back(std::make_shared<CountingInterstitial>());
  };
  AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
  auto settings = std::make_shared<AdSettings_Interstitial>();
  settings->InterstitialConfigs = {Entry("First", "id-1"), Entry("Second", "id-2"),
                                   Entry("First", "id-3"), Entry("Third", "id-4")};
  manager.SetUp_Interstitials(settings);

  // The repeated alias is left out; the entries after it are not.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Alias First is repeated")));
  // Four entries give three units, because the repeated "First" is dropped before the factory is
  // asked. The third unit is thus "Third" with id-4, and the first "First" keeps its place.
  ASSERT_EQ(made.size(), 3);
  EXPECT_EQ(AdManager_Template::GetInterstitial("First"), made[0]);
  EXPECT_EQ(AdManager_Template::GetInterstitial("Second"), made[1]);
  EXPECT_EQ(AdManager_Template::GetInterstitial("Third"), made[2]);
  EXPECT_EQ(made[2]->ID(), "id-4");
  EXPECT_EQ(made[0]->GetAdConfig()->AdType, Ad_Type::Interstitial);
  // The unit works on the entry inside the settings and not on a copy, so the vector must not grow
  // or shrink after set-up.
  EXPECT_EQ(made[0]->GetAdConfig().get(), &settings->InterstitialConfigs[0]);
  EXPECT_EQ(settings->InterstitialConfigs[1].Real_AdUnitID, "id-2");
  EXPECT_THAT(AnalyticsSeams::mediationInterstitials, ElementsAre(made[0], made[1], made[2]));

  // Only the default unit, the first one made, is ready, and the facades without an alias ask that
  // one.
  made[0]->loaded = true;
  EXPECT_TRUE(AdManager_Template::Interstitial_isLoaded());
  AdManager_Template::Interstitial_Show();
  EXPECT_EQ(made[0]->shows, 1);
  EXPECT_EQ(made[1]->shows, 0);
  EXPECT_EQ(AdManager_Template::Interstitial_LoadAd(false), LoadAdResponse::Started);

  // Both units feed the one event.
  std::vector<Ad_Video_Interstitial*> loaded;
  AdManager_Template::OnInterstitialLoaded.Add(
      this, [&](Ad_Video_Interstitial& unit, const AdInfo&) { loaded.push_back(&unit); });
  // Raised on the second unit first, to show that the relay passes on the unit that spoke and not
  // the default.
  made[1]->OnInterstitialLoaded.Emit(*made[1], AdInfo{});
  made[0]->OnInterstitialLoaded.Emit(*made[0], AdInfo{});
  EXPECT_THAT(loaded, ElementsAre(made[1].get(), made[0].get()));
}

// Registering by hand enters the unit in the registry and, as the first one, makes it the default.
// Unlike set-up it attaches no relays and tells analytics nothing, so the owner has to listen to
// the unit itself.
TEST_F(AdRegistriesTest, ARegisteredRewardedIsFoundAndItsOwnerHearsIt) {
  auto unit = std::make_shared<Ad_Video_Rewarded>();
  AdManager_Template::RegisterRewarded("default", unit);
  EXPECT_EQ(AdManager_Template::GetRewarded("default"), unit);
  EXPECT_EQ(AdManager_Template::GetDefaultRewarded(), unit);
  EXPECT_TRUE(unit->OnRewardedUserEarnedReward.Empty());
  EXPECT_THAT(AnalyticsSeams::mediationRewardeds, IsEmpty());
}

// Which relays let a full-screen ad go and which restart the interstitial clocks; both happen
// before any listener of the manager's event hears it.
TEST_F(AdRegistriesTest, RelaysClearTheAdFlagsAndResetTheClocksBeforeTheirListeners) {
  SetUpFullScreenUnits();
  const auto interstitial = AdManager_Template::GetInterstitial("Video");
  const auto rewarded = AdManager_Template::GetRewarded("default");
  const auto appOpen = AdManager_Template::GetAppOpen("InitialAppOpen");

  int resets = 0;
  AdManager_Template::AdTimersShouldReset.Add(this, [&] { ++resets; });
  // What a listener finds at the moment it is called. The -1 matches no expected count, so a relay
  // that does not reach its listener fails instead of passing unnoticed.
  struct Heard {
    bool minimized = true;
    bool waiting = true;
    int resetsBefore = -1;
  } heard;
  // Takes any list of arguments, because the events differ in theirs and just the state around the
  // call matters.
  const auto listen = [&](auto&... ignored) {
    (void)sizeof...(ignored);
    heard = {AdManager_Template::MinimizedForAd, LoadingScreenManager::WaitInterstitial, resets};
  };
  AdManager_Template::OnInterstitialClosed.Add(this, listen);
  AdManager_Template::OnInterstitialFailedToShow.Add(this, listen);
  AdManager_Template::OnAppOpenClosed.Add(this, listen);
  AdManager_Template::OnAppOpenFailedToShow.Add(this, listen);
  AdManager_Template::OnRewardedClosed.Add(this, listen);
  AdManager_Template::OnRewardedFailedToShow.Add(this, listen);
  AdManager_Template::OnRewardedUserEarnedReward.Add(this, listen);

  const AdInfo info;
  const AdErrorInfo error;
  struct Case {
    const char* relay;
    std::function<void()> raise;
    bool letsTheAdGo;
    bool resetsClocks;
  };
  // Closing an interstitial or app-open ad clears the flags and restarts the clocks, while failing
  // to show only clears the flags. For a rewarded ad the two are split: the close clears the
  // flags, and the earned reward restarts the clocks.
  const Case cases[] = {
      {"interstitial closed", [&] { interstitial->OnInterstitialClosed.Emit(*interstitial, info); },
       true, true},
      {"interstitial failed to show",
       [&] { interstitial->OnInterstitialFailedToShow.Emit(*interstitial, error, info); }, true,
       false},
      {"app-open closed", [&] { appOpen->OnAppOpenClosed.Emit(*appOpen, info); }, true, true},
      {"app-open failed to show",
       [&] { appOpen->OnAppOpenFailedToOpen.Emit(*appOpen, error, info); }, true, false},
      {"rewarded closed", [&] { rewarded->OnRewardedClosed.Emit(*rewarded, info); }, true, false},
      {"rewarded failed to show",
       [&] { rewarded->OnRewardedFailedToShow.Emit(*rewarded, error, info); }, true, false},
      {"rewarded reward",
       [&] {
         rewarded->OnRewardedUserEarnedReward.Emit(*rewarded, AdReward{"coins", 1}, info);
       },
       false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.relay);
    // Both flags start raised, so that a relay that lets the ad go is seen to clear them.
    AdManager_Template::MinimizedForAd = true;
    LoadingScreenManager::WaitInterstitial = true;
    resets = 0;
    heard = {};
    each.raise();
    EXPECT_EQ(heard.minimized, !each.letsTheAdGo);
    EXPECT_EQ(heard.waiting, !each.letsTheAdGo);
    // Taken inside the listener: 1 means that the clocks had been reset before it heard the event.
    // The total after the call then shows that no reset followed.
    EXPECT_EQ(heard.resetsBefore, each.resetsClocks ? 1 : 0);
    EXPECT_EQ(resets, each.resetsClocks ? 1 : 0);
  }
}

// Some relays change the name on the way: a click on an app-open ad arrives as a recorded
// impression, paid revenue of a rewarded ad as its impression, and an expanded banner as an
// opening one. A listener has to go by these pairs and not by the name of the event.
TEST_F(AdRegistriesTest, SomeUnitEventsReachEventsOfAnotherName) {
  AdManager& manager = SetUpFullScreenUnits();
  auto banners = std::make_shared<AdSettings_Banner>();
  // The entry is given no alias, so the banner is found under the one a config has by default,
  // "New Alias".
  banners->BannerConfigs.emplace_back().AdUnitID_Android = "ban";
  manager.SetUp_Banner(banners);
  const auto rewarded = AdManager_Template::GetDefaultRewarded();
  const auto appOpen = AdManager_Template::GetAppOpen("InitialAppOpen");
  const auto banner = AdManager_Template::GetBanner("New Alias");
  ASSERT_TRUE(rewarded && appOpen && banner);
  EXPECT_THAT(AnalyticsSeams::mediationBanners, ElementsAre(banner));

  std::vector<std::string> heard;
  // Makes a listener that accepts any arguments and writes down its label, so the order of the
  // labels shows which event was reached by which.
  const auto note = [&](const char* name) {
    return [&heard, name](auto&...) { heard.push_back(name); };
  };
  AdManager_Template::OnAppOpenRecordImpression.Add(this, note("app-open impression"));
  AdManager_Template::OnRewardedAdDidRecordImpression.Add(this, note("rewarded impression"));
  AdManager_Template::OnRewardedPaidEvent.Add(this, note("rewarded paid"));
  AdManager_Template::OnBannerOpening.Add(this, note("banner opening"));
  AdManager_Template::OnBannerShowCalled.Add(this, note("banner shown"));

  const AdInfo info;
  appOpen->OnAppOpenClickedEvent.Emit(*appOpen, info);
  rewarded->OnRewardedAdRevenuePaidEvent.Emit(*rewarded, info);
  rewarded->OnRewardedPaidEvent.Emit(*rewarded, info);
  banner->OnBannerExpanded.Emit(*banner, info);
  banner->OnBannerShowCalled.Emit(*banner);
  EXPECT_THAT(heard, ElementsAre("app-open impression", "rewarded impression", "rewarded paid",
                                 "banner opening", "banner shown"));
}

// The banner's rules: not on the menu or behind the loading screen unless forced, and only from
// the level of THRLVL_BANNER on.
TEST_F(AdRegistriesTest, TheBannerShowsOnlyWhereAndWhenTheRulesAllow) {
  // The level is read from the profile of the running flow, so one has to exist before the banner
  // asks.
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  flow.Profile = std::make_shared<Profile>();
  auto progression = std::make_shared<Progression_RCSettings>();
  progression->THRLVL_BANNER = 5;
  RemoteConfigManager::Profile_RCSettings().RC_Progression = progression;
  std::shared_ptr<CountingBanner> banner;
  // Keeps hold of the banner that set-up makes, so its shows can be counted.
  Seams::NewBanner = [&] { return banner = std::make_shared<CountingBanner>(); };
  AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
  auto banners = std::make_shared<AdSettings_Banner>();
  // One entry with default values is enough, as only the number of shows is looked at.
  banners->BannerConfigs.resize(1);
  manager.SetUp_Banner(banners);
  ASSERT_TRUE(banner);
  WriteAsset("scenes/Menu.json", R"({"objects": []})");
  WriteAsset("scenes/Game.json", R"({"objects": []})");

  struct Case {
    const char* scene;
    bool loadingScreen;
    int levelsWon;
    bool force;
    bool shows;
  };
  // The level being played is the number won plus one: with the threshold at 5, three wins are
  // level 4 and show nothing, and four wins are level 5 and show the banner. Forcing overrides the
  // menu and the loading screen but not the level.
  for (const Case& each : {
           Case{"Game", false, 3, false, false},  // level 4 of 5
           Case{"Game", false, 4, false, true},
           Case{"Game", false, 40, false, true},
           Case{"Menu", false, 40, false, false},
           Case{"Menu", false, 40, true, true},
           Case{"Menu", false, 3, true, false},  // forcing lifts only the scene rule
           Case{"Game", true, 40, false, false},
           Case{"Game", true, 40, true, true},
       }) {
    SCOPED_TRACE(testing::Message() << each.scene << " loading " << each.loadingScreen << " won "
                                    << each.levelsWon << " force " << each.force);
    // Rows in the same scene follow one another, so a scene is loaded only when it changes, and
    // the frames let the load take effect before the banner is asked.
    if (engine::Scenes::Active() != each.scene) {
      engine::Scenes::Load(each.scene);
      RunFrames(2);
    }
    LoadingScreenManager_Template::InLoadingScreen = each.loadingScreen;
    flow.Profile->AmountOfTournamentMatches = each.levelsWon;
    banner->shows = 0;
    AdManager_Template::Banner_Show(each.force);
    EXPECT_EQ(banner->shows, each.shows ? 1 : 0);
  }
  // The flag is static and would otherwise stay raised for the tests that follow.
  LoadingScreenManager_Template::InLoadingScreen = false;
  // A show that the rules refuse is a normal outcome and writes nothing to the log.
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace game
