/*
 * Checks the shared analytics base through a recording subclass: how a record and a count become
 * an event name, which counts are let through, and what reaches the client at once or waits in the
 * gate. Records are plain structs built in the tests and passed by pointer, and launching one can
 * change it. The later tests cover screen names, ad failures and ad revenue, which do not depend
 * on a record.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/Ad_Banner.h"
#include "Ads/Core/Ad_Video_AppOpen.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Core/Ad_Video_Rewarded.h"
#include "GameFlow/GEvent_GF_SceneChange.h"
#include "core/Trace.h"
#include "game/GameTest.h"
#include "game/services/Analytics/RecordingAnalytics.h"
#include "services/Analytics/AnalyticsNames.h"
#include "services/Gate/Firebase_Template.h"
#include "support/FakeAdMediation.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTemplateTest : public GameTest {
 protected:
  AnalyticsTemplateTest() { Localization::ChangeLanguage(Language::English); }

  RecordingAnalytics& analytics = engine::Object::Create("Analytics").Add<RecordingAnalytics>();
};

/// A record of the current rule with the order and localisation given, and the text "Level".
template <class Config = SingleAnalyticConfig>
Config Record(AnalyticsOrder order, AnalyticsLocalizeType localize, bool legacy = false,
              int digits = 0) {
  Config config;
  config.Use = true;
  config.Text = "Level";
  config.ParameterName = "level";
  config.FormatOrder = order;
  config.Localize = localize;
  config.LegacyAnalytic = legacy;
  config.AmountOfDigits = digits;
  return config;
}

/// What the ad service tells of a paid ad of the network "Net" and the unit "unit".
AdInfo Paid(std::string format, double revenue) {
  AdInfo info;
  info.networkName = "Net";
  info.adUnitIdentifier = "unit";
  info.format = std::move(format);
  info.revenue = revenue;
  return info;
}

// One row of the table below: the record, the count and extra text it is launched with, and the
// names expected in order. More than one name is expected when a record is sent both with and
// without the language.
struct NameCase {
  const char* what;
  SingleAnalyticConfig_SpecialCount config;
  int count;
  std::string extra;
  std::vector<std::string> sent;
};

TEST_F(AnalyticsTemplateTest, ComposesNamesByEitherRuleInEveryOrder) {
  using O = AnalyticsOrder;
  using L = AnalyticsLocalizeType;
  // The order letters read N for the text, X for the number and L for the language. Extra text
  // normally follows the record's text, as in "EN_Level_a"; swapping puts it in front, giving
  // "Menu_Level_x07".
  auto swapped = Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::No, true, 2);
  swapped.SwapExtraText = true;
  std::vector<NameCase> cases = {
      // The current rule: the number travels as a parameter and leaves no "_" behind.
      {"current N_X_L",
       Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::Yes),
       25,
       "",
       {"Level_EN+level"}},
      {"current L_N_X",
       Record<SingleAnalyticConfig_SpecialCount>(O::L_N_X, L::Yes),
       25,
       "",
       {"EN_Level+level"}},
      {"current L_X_N",
       Record<SingleAnalyticConfig_SpecialCount>(O::L_X_N, L::Yes),
       25,
       "a",
       {"EN_Level_a+level"}},
      // With the number first there is no separator to take back; the name begins at the next.
      {"current X_L_N",
       Record<SingleAnalyticConfig_SpecialCount>(O::X_L_N, L::Yes),
       25,
       "",
       {"EN_Level+level"}},
      {"current, both",
       Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::Both),
       25,
       "x",
       {"Level_x+level", "Level_x_EN+level"}},
      // The legacy rule: the number is in the name, after an "x", padded.
      {"legacy N_X_L",
       Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::Yes, true, 3),
       25,
       "",
       {"Level_x025_EN"}},
      {"legacy L_N_X",
       Record<SingleAnalyticConfig_SpecialCount>(O::L_N_X, L::Yes, true, 3),
       25,
       "",
       {"EN_Level_x025"}},
      {"legacy X_L_N",
       Record<SingleAnalyticConfig_SpecialCount>(O::X_L_N, L::No, true, 3),
       25,
       "b",
       {"x025_Level_b"}},
      {"legacy L_X_N",
       Record<SingleAnalyticConfig_SpecialCount>(O::L_X_N, L::Yes, true, 3),
       25,
       "",
       {"EN_x025_Level"}},
      {"legacy, extra first", swapped, 7, "Menu", {"Menu_Level_x07"}},
      // A count of 1 needs no digit: "x" and the number go, and the "_" before them stays.
      {"legacy, no digits",
       Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::Yes, true, 0),
       1,
       "",
       {"Level__EN"}},
      {"legacy, raised",
       Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::No, true, 3),
       1234,
       "",
       {"Level_x1234"}},
      {"legacy, exactly a power",
       Record<SingleAnalyticConfig_SpecialCount>(O::N_X_L, L::No, true, 1),
       100,
       "",
       {"Level_x100"}},
  };
  // The reference is not const because the record gets its filter here and launching may widen its
  // number of digits.
  for (NameCase& each : cases) {
    // Makes the launched count a key of its own record, so the filter lets it pass and only the
    // composing of the name is tested.
    each.config.SpecialCountDic = {{each.count, 0}};
    analytics.LaunchEvent(&each.config, each.count, each.extra);
    EXPECT_THAT(analytics.client.TakeNames(), ElementsAreArray(each.sent)) << each.what;
  }
}

// Without a count the record sends no number parameter although it has a parameter name, and the
// caller's own parameters are passed along. An unused record and a null pointer send nothing.
TEST_F(AnalyticsTemplateTest, APlainRecordNamesItsTextAndSendsOnlyWhenUsed) {
  auto plain = Record(AnalyticsOrder::L_N_X, AnalyticsLocalizeType::No);
  analytics.LaunchEvent(&plain, std::nullopt, "", {{"PuzzleSignature", std::string("s")}});
  plain.Use = false;
  analytics.LaunchEvent(&plain);
  // The cast picks the overload, since a bare null pointer would fit several record types.
  analytics.LaunchEvent(static_cast<SingleAnalyticConfig*>(nullptr));
  EXPECT_THAT(analytics.client.Names(), ElementsAre("Level+PuzzleSignature"));
  EXPECT_THAT(analytics.client.Events()[0].parameters[0].value,
              testing::VariantWith<std::string>("s"));
}

// The launch writes the new width into the record: 1234 needs four digits, so the width goes from
// 3 to 4 and stays there, and the later 5 is padded to "0005" instead of "005".
TEST_F(AnalyticsTemplateTest, AWiderNumberKeepsTheRecordWideForTheRestOfTheRun) {
  auto record = Record<SingleAnalyticConfig_SpecialCount>(AnalyticsOrder::N_X_L,
                                                          AnalyticsLocalizeType::No, true, 3);
  record.SpecialCountDic = {{5, 0}, {1234, 0}};
  analytics.LaunchEvent(&record, 1234);
  analytics.LaunchEvent(&record, 5);
  EXPECT_THAT(analytics.client.Names(), ElementsAre("Level_x1234", "Level_x0005"));
  EXPECT_EQ(record.AmountOfDigits, 4);
}

TEST_F(AnalyticsTemplateTest, TheCountFilterPassesKeysAndTheirStepsOnly) {
  SingleAnalyticConfig_SpecialCount record;
  // A pair is a key and the step that leads up to it. Step 0 passes the key 10 alone, step 10
  // passes 20, 30, 40 and 50, and step 25 passes 75 and 100. Nothing passes below the first key or
  // beyond the last, and counts of 0 and less are refused.
  record.SpecialCountDic = {{10, 0}, {50, 10}, {100, 25}};
  std::vector<int> passed;
  for (int count = -5; count <= 200; ++count) {
    if (record.Evaluate(count)) passed.push_back(count);
  }
  EXPECT_THAT(passed, ElementsAre(10, 20, 30, 40, 50, 75, 100));
  record.SpecialCountDic = {};
  EXPECT_FALSE(record.Evaluate(0) || record.Evaluate(1));
  // A step that overshoots the key lets nothing between them pass.
  record.SpecialCountDic = {{10, 4}};
  // With key 10 and step 4, 8 is a step and 10 is the key itself, while 12 would be the next step
  // but lies beyond the key.
  EXPECT_TRUE(record.Evaluate(8) && record.Evaluate(10) && !record.Evaluate(12));
}

TEST_F(AnalyticsTemplateTest, CountsThatCannotBeNamedSendNothingAndNeverCrash) {
  // A count of 0 or below has no logarithm; the record keeps its width.
  auto record = Record<SingleAnalyticConfig_SpecialCount>(AnalyticsOrder::N_X_L,
                                                          AnalyticsLocalizeType::No, true, 2);
  // Both counts are made keys so that they get past the filter and reach the composing of the
  // name. The width of 2 does not include the sign, hence "x-03".
  record.SpecialCountDic = {{-3, 0}, {0, 0}};
  analytics.LaunchEvent(&record, 0);
  analytics.LaunchEvent(&record, -3);
  EXPECT_THAT(analytics.client.TakeNames(), ElementsAre("Level_x00", "Level_x-03"));
  EXPECT_EQ(LogCeiling(0), 0);
  EXPECT_EQ(LogCeiling(-7), 0);

  // The number part first, with no separator before it to take back.
  auto first = Record(AnalyticsOrder::X_L_N, AnalyticsLocalizeType::No, true, 0);
  analytics.LaunchEvent_(first, false, 1, "", false, "", {});
  EXPECT_THAT(analytics.client.TakeNames(), ElementsAre("Level"));

  // A record whose parts are all empty forms no name: nothing is sent, and the hook hears nothing.
  int hooked = 0;
  Analytics_Template::OnEventLaunched.Add(
      &analytics, [&](const std::string&, const SingleAnalyticConfig*) { ++hooked; });
  // With no text, no language and a number that travels as a parameter, nothing is left to form
  // the name.
  auto nameless = Record(AnalyticsOrder::N_X_L, AnalyticsLocalizeType::No);
  nameless.Text = "";
  analytics.LaunchEvent(&nameless, 3);
  analytics.LaunchAnalytic("");
  Analytics_Template::LaunchCustomEvent("");
  EXPECT_THAT(analytics.client.TakeNames(), IsEmpty());
  EXPECT_EQ(hooked, 0);

  // An x-record with no group size has no multiples.
  SingleAnalyticConfig_x every;
  every.Use = true;
  every.Text = "Opened";
  every.UniqueID = "opened";
  // A remainder by 0 is undefined in C++, so a group size of 0 has to be caught before the
  // division. The counter still moves to 1.
  every.GroupSize = 0;
  analytics.LaunchEvent(&every, std::nullopt, true);
  EXPECT_THAT(analytics.client.TakeNames(), IsEmpty());
  EXPECT_EQ(analytics.counts.At("opened"), 1);
}

// With true the launch adds one to the stored counter, so four launches pass 1 to 4 and send 2 and
// 4. With false the amount replaces the counter: 10 is a multiple of 2 and is sent, 11 is not, and
// the counter ends at 11.
TEST_F(AnalyticsTemplateTest, AnXRecordCountsAndSendsEveryGroup) {
  SingleAnalyticConfig_x every;
  every.Use = true;
  every.LegacyAnalytic = true;
  every.Text = "Opened";
  every.UniqueID = "opened";
  every.GroupSize = 2;
  for (int i = 0; i < 4; ++i) analytics.LaunchEvent(&every, std::nullopt, true);
  // Set to an amount, the counter sends that amount when it falls on a group.
  analytics.LaunchEvent(&every, 10, false);
  analytics.LaunchEvent(&every, 11, false);
  EXPECT_THAT(analytics.client.Names(), ElementsAre("Opened_x2", "Opened_x4", "Opened_x10"));
  EXPECT_EQ(analytics.counts.At("opened"), 11);
}

TEST_F(AnalyticsTemplateTest, AGroupingRecordNamesTheGroupOfItsAmount) {
  SingleAnaltticConfig_SpecialGrouping grouped;
  grouped.Use = false;  // not looked at
  grouped.Text = "Time";
  grouped.ParameterName = "seconds";
  // The numbers are the lower bounds of the groups, listed out of order on purpose of the check:
  // 70 lies between 60 and 120 and is "Fair", 130 is "Slow", and -1 is below each bound, so the
  // name has no group.
  grouped.SpecialGroupingDic = {{"Slow", 120}, {"Fast", 0}, {"Fair", 60}};
  analytics.LaunchEvent(&grouped, 70, 70, false);
  analytics.LaunchEvent(&grouped, std::nullopt, -1, false);
  grouped.LegacyAnalytic = true;
  grouped.AmountOfDigits = 3;
  analytics.LaunchEvent(&grouped, 130, 130, false);
  // The last argument puts the number before the group, so "Time_Slow_130" becomes
  // "Time_130_Slow".
  analytics.LaunchEvent(&grouped, 130, 130, true);
  EXPECT_THAT(analytics.client.Names(),
              ElementsAre("Time_Fair+seconds", "Time", "Time_Slow_130", "Time_130_Slow"));
}

TEST_F(AnalyticsTemplateTest, EventsWaitInTheGateButScreensAndRevenueDoNot) {
  // The flag is static. While it is false the gate holds events back, so the first check below
  // sees only the calls that bypass it.
  Firebase_Template::DependenciesValid = false;
  auto& gate = engine::Object::Create("Gate").Add<Firebase_Template>();
  std::vector<std::string> hooked;
  Analytics_Template::OnEventLaunched.Add(
      &analytics,
      [&](const std::string& name, const SingleAnalyticConfig*) { hooked.push_back(name); });
  auto both = Record(AnalyticsOrder::N_X_L, AnalyticsLocalizeType::Both);
  analytics.LaunchEvent(&both);
  Analytics_Template::LaunchCustomEvent("Custom");
  analytics.LaunchAnalytic("Fixed", AnalyticsParameter{"n", std::int64_t{3}});
  analytics.SetCurrentScene("Menu", "GameFlow");
  const AdInfo info = Paid("REWARDED", 0.002);
  Ad_Video_Interstitial unit;
  analytics.AdImpresion(unit, &info);
  // An impression without ad information is dropped, so only one revenue event is expected.
  analytics.AdImpresion(unit, nullptr);
  // The hook hears an event when it is launched, not when the gate lets it out. The fixed name
  // sent through LaunchAnalytic is missing here because that way does not call the hook.
  EXPECT_THAT(hooked, ElementsAre("Level", "Level_EN", "Custom"));
  EXPECT_THAT(analytics.client.TakeNames(),
              ElementsAre("screen_view+screen_name+screen_class",
                          "ad_impression+ad_platform+ad_source+ad_unit_name+ad_format+value+"
                          "currency"));

  Firebase_Template::DependenciesValid = true;
  // Once the flag is true the waiting events leave in the order they were launched. The client was
  // emptied before, so these are the only names left in it.
  RunFrames(3);
  EXPECT_THAT(analytics.client.Names(), ElementsAre("Level", "Level_EN", "Custom", "Fixed+n"));
  (void)gate;
}

TEST_F(AnalyticsTemplateTest, AGameSceneOutsideANormalGameIsNamedWithMinusOne) {
  // The width counts digits only: the sign comes before the four digits, and a longer number is
  // not cut.
  EXPECT_EQ(Padded(-1, 4), "-0001");
  EXPECT_EQ(Padded(25, 4), "0025");
  EXPECT_EQ(Padded(12345, 4), "12345");
  analytics.SetScene_ID("Game", -1, "GameFlow");
  const auto events = analytics.client.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_THAT(events[0].parameters[0].value, testing::VariantWith<std::string>("EN_Game_-0001"));
  EXPECT_THAT(events[0].parameters[1].value, testing::VariantWith<std::string>("GameFlow"));
}

TEST_F(AnalyticsTemplateTest, WithoutSettingsItSaysSoAndHearsNothing) {
  // Without settings the component does not subscribe to the game's events, so the scene change
  // below passes unheard.
  analytics.Initialize(nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Analyitics Settings Scriptable Object is null")));
  GEvent_GF_SceneChange change;
  change.sceneName = "Menu";
  change.FireEvent();
  EXPECT_THAT(analytics.client.Names(), IsEmpty());
}

TEST_F(AnalyticsTemplateTest, EachOfTheSevenAdFailuresIsNamedByTypeAliasAndCode) {
  // The mediation is replaced before the units are initialised, so that they work with the fake.
  // The settings can be empty because the failure names need no record.
  platform::AdMediation::Replace<support::FakeAdMediation>();
  analytics.Initialize(std::make_shared<AnalyticsSettings>());
  // The alias reaches the unit through its config and ends up as the third part of the name.
  const auto named = [](auto& unit, const char* alias) {
    auto config = std::make_shared<AdConfig>();
    config->Alias = alias;
    unit.Initialize(config, {}, {});
  };
  Ad_Video_Interstitial interstitial;
  named(interstitial, "Static");
  Ad_Video_AppOpen appOpen;
  named(appOpen, "Start");
  Ad_Banner banner;
  named(banner, "Bottom");
  Ad_Video_Rewarded rewarded;
  named(rewarded, "Hint");
  const AdInfo info;
  // The last part of the name is looked up from the code: 204 gives "NoFill", and the message text
  // does not appear.
  AdManager_Template::OnInterstitialFailedToLoad.Emit(interstitial, AdErrorInfo{204, "no fill"});
  AdManager_Template::OnInterstitialFailedToShow.Emit(interstitial, AdErrorInfo{-4205, ""}, info);
  AdManager_Template::OnAppOpenFailToLoad.Emit(appOpen, AdErrorInfo{-1009, ""});
  AdManager_Template::OnAppOpenFailedToShow.Emit(appOpen, AdErrorInfo{-23, ""}, info);
  AdManager_Template::OnBannerFailedToLoad.Emit(banner, AdErrorInfo{-1001, ""});
  AdManager_Template::OnRewardedFailedToLoad.Emit(rewarded, AdErrorInfo{-5001, ""});
  AdManager_Template::OnRewardedFailedToShow.Emit(rewarded, AdErrorInfo{-24, ""}, info);
  // A code that the ad service does not name goes by its number.
  AdManager_Template::OnRewardedFailedToLoad.Emit(rewarded, AdErrorInfo{77, ""});
  EXPECT_THAT(
      analytics.client.TakeNames(),
      ElementsAre("MaxError_Interstitial_Static_NoFill",
                  "MaxError_Interstitial_Static_AdDisplayFailed",
                  "MaxError_AppOpenAd_Start_NoNetwork",
                  "MaxError_AppOpenAd_Start_FullscreenAdAlreadyShowing",
                  "MaxError_Banner_Bottom_NetworkTimeout", "MaxError_Rewarded_Hint_AdLoadFailed",
                  "MaxError_Rewarded_Hint_FullscreenAdNotReady", "MaxError_Rewarded_Hint_77"));
  // Codes that none of the failures above use, checked directly in the lookup.
  for (const auto& [code, name] : {std::pair{-1, "Unspecified"},
                                   {-1000, "NetworkError"},
                                   {-5601, "NoActivity"},
                                   {-5602, "DontKeepActivitiesEnabled"}}) {
    EXPECT_EQ(Analytics_Template::ErrorCodeName(code), name);
  }
}

TEST_F(AnalyticsTemplateTest, AdRevenueCarriesItsSixParametersInDollars) {
  // The platform parameter is the name that the mediation gives for itself, so the fake has to be
  // in place before the impression is reported.
  auto& ads = platform::AdMediation::Replace<support::FakeAdMediation>();
  const AdInfo info = Paid("BANNER", 0.0125);
  Ad_Banner banner;
  analytics.AdImpresion(banner, &info);
  const auto events = analytics.client.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "ad_impression");
  using P = AnalyticsParameter;
  // Both the order and the types are compared: the revenue stays a floating-point number and is
  // not turned into text or scaled, and the currency goes with it as a parameter of its own.
  EXPECT_THAT(
      events[0].parameters,
      ElementsAre(P{"ad_platform", ads.MediationName()}, P{"ad_source", std::string("Net")},
                  P{"ad_unit_name", std::string("unit")}, P{"ad_format", std::string("BANNER")},
                  P{"value", 0.0125}, P{"currency", std::string("USD")}));
}

}  // namespace
}  // namespace game
