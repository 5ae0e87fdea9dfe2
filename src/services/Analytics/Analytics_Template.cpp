/*
 * Turns game events, ad callbacks and scene changes into analytics calls. Initialize subscribes
 * the instance to the event and ad manager signals, and OnDisabled takes the same subscriptions
 * back. The LaunchEvent overloads filter, count or group, then meet in LaunchEvent_, which picks
 * one of two ways to compose the name; Send passes the result to the gate and raises
 * OnEventLaunched. Ad units sit in static lists and are subscribed through static functions that
 * look up the current instance on each call, so units can be registered without one. Ad revenue
 * and screen views bypass the gate.
 */
#include "services/Analytics/Analytics_Template.h"

#include <fmt/format.h>

#include <utility>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/Ad_Banner.h"
#include "Ads/Core/Ad_Video_AppOpen.h"
#include "Ads/Core/Ad_Video_Interstitial.h"
#include "Ads/Core/Ad_Video_Rewarded.h"
#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "daily/DailyGift/DailyGiftEvents.h"
#include "daily/Notifications/NotificationEvents.h"
#include "daily/Share/ShareEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/Rewards/RewardPanelEvents.h"
#include "services/Analytics/AnalyticsNames.h"
#include "services/Gate/Firebase_Template.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

// The text becomes part of the "MaxError_" event names, so changing a string here renames those
// events.
std::string_view AdTypeName(Ad_Type type) {
  switch (type) {
    case Ad_Type::Undefined:
      return "Undefined";
    case Ad_Type::Banner:
      return "Banner";
    case Ad_Type::Interstitial:
      return "Interstitial";
    case Ad_Type::Rewarded:
      return "Rewarded";
    case Ad_Type::RewardedInterstitial:
      return "RewardedInterstitial";
    case Ad_Type::AppOpenAd:
      return "AppOpenAd";
    case Ad_Type::MRECT:
      return "MRECT";
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point out a new Ad_Type.
  return "Undefined";
}

}  // namespace

// Each registration made here has its counterpart in OnDisabled. A listener added to one must be
// added to the other with the same method pointer, or the signal keeps a pointer to an object that
// is gone.
void Analytics_Template::Initialize(std::shared_ptr<engine::Settings> settings) {
  // Kept even when the cast below fails, so the object that was handed over is still held while
  // Settings() is null.
  settingsObject_ = settings;
  // The cast gives null both for a null pointer and for settings of another type, so the one test
  // below covers both.
  settings_ = std::dynamic_pointer_cast<AnalyticsSettings>(settings);
  if (!settings_) {
    Trace::LogError(
        "ERROR: Analyitics Settings Scriptable Object is null o wrong Scriptable Object");
    return;
  }
  // Set only once the settings are accepted. OnDisabled reads it to know whether there are
  // subscriptions to take back.
  listening_ = true;
  GEVent_Not_NotificationClicked::RegisterListener(this,
                                                   &Analytics_Template::Notifications_Listener);
  GEvent_Day_DailyGiftRecieved::RegisterListener(this, &Analytics_Template::DailyGift_Listener);
  GEvent_Share::RegisterListener(this, &Analytics_Template::Share_Listener);
  GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(
      this, &Analytics_Template::PlayerGoesIntoSession_Listener);
  GEvent_GF_SceneChange::RegisterListener(this, &Analytics_Template::SceneChanged_Listener);
  GEvent_GF_OnBeforeFinishSession::RegisterListener(
      this, &Analytics_Template::PlayerFinishesSession_Listener);
  GEvent_GF_NewUser::RegisterListener(this, &Analytics_Template::New_User_Listener);
  GEvent_PlayerWatchedRewarded::RegisterListener(this,
                                                 &Analytics_Template::RewardedViewed_listener);
  GEvent_RewardedOptionGaveToPlayer::RegisterListener(this,
                                                      &Analytics_Template::RewardedTotal_listener);
  AdManager_Template::OnInterstitialFailedToLoad.Add(this,
                                                     &Analytics_Template::IntFailedLoad_Listener);
  AdManager_Template::OnInterstitialFailedToShow.Add(this,
                                                     &Analytics_Template::IntFailedShow_Listener);
  AdManager_Template::OnAppOpenFailToLoad.Add(this, &Analytics_Template::AOFailedLoad_Listener);
  AdManager_Template::OnAppOpenFailedToShow.Add(this, &Analytics_Template::AOFailedShow_Listener);
  AdManager_Template::OnBannerFailedToLoad.Add(this,
                                               &Analytics_Template::BannerFailedLoad_Listener);
  AdManager_Template::OnRewardedFailedToLoad.Add(this,
                                                 &Analytics_Template::RewardedFailedLoad_Listener);
  AdManager_Template::OnRewardedFailedToShow.Add(this,
                                                 &Analytics_Template::RewardedFailedShow_Listener);
}

void Analytics_Template::OnDisabled() {
  // A second analytics goes as soon as it is made, and leaves the instance's units alone.
  if (i() == this) UnRegisterFromAds();
  // Reads the flag and clears it in one step: an instance that never got valid settings has
  // nothing to unregister, and a second call stops here.
  if (!std::exchange(listening_, false)) return;
  GEVent_Not_NotificationClicked::UnregisterListener(this,
                                                     &Analytics_Template::Notifications_Listener);
  GEvent_Day_DailyGiftRecieved::UnregisterListener(this, &Analytics_Template::DailyGift_Listener);
  GEvent_Share::UnregisterListener(this, &Analytics_Template::Share_Listener);
  GEvent_GF_PlayerGoesIntoNewSession::UnregisterListener(
      this, &Analytics_Template::PlayerGoesIntoSession_Listener);
  GEvent_GF_SceneChange::UnregisterListener(this, &Analytics_Template::SceneChanged_Listener);
  GEvent_GF_OnBeforeFinishSession::UnregisterListener(
      this, &Analytics_Template::PlayerFinishesSession_Listener);
  GEvent_GF_NewUser::UnregisterListener(this, &Analytics_Template::New_User_Listener);
  GEvent_PlayerWatchedRewarded::UnregisterListener(this,
                                                   &Analytics_Template::RewardedViewed_listener);
  GEvent_RewardedOptionGaveToPlayer::UnregisterListener(
      this, &Analytics_Template::RewardedTotal_listener);
  AdManager_Template::OnInterstitialFailedToLoad.Remove(
      this, &Analytics_Template::IntFailedLoad_Listener);
  AdManager_Template::OnInterstitialFailedToShow.Remove(
      this, &Analytics_Template::IntFailedShow_Listener);
  AdManager_Template::OnAppOpenFailToLoad.Remove(this, &Analytics_Template::AOFailedLoad_Listener);
  AdManager_Template::OnAppOpenFailedToShow.Remove(this,
                                                   &Analytics_Template::AOFailedShow_Listener);
  AdManager_Template::OnBannerFailedToLoad.Remove(this,
                                                  &Analytics_Template::BannerFailedLoad_Listener);
  AdManager_Template::OnRewardedFailedToLoad.Remove(
      this, &Analytics_Template::RewardedFailedLoad_Listener);
  AdManager_Template::OnRewardedFailedToShow.Remove(
      this, &Analytics_Template::RewardedFailedShow_Listener);
}

// Sending.

void Analytics_Template::ThroughTheGate(std::string name, AnalyticsParameters parameters) {
  // The action may run after the caller has returned, so the name and parameters are moved into
  // the closure instead of being referenced. It captures no instance, so a waiting event does not
  // depend on this object staying alive. The client is looked up when the action runs.
  Firebase_Template::DoFirebaseAction([name = std::move(name), parameters = std::move(parameters)] {
    platform::AnalyticsClient::Current().LogEvent(name, parameters);
  });
}

void Analytics_Template::Send(const std::string& name, const AnalyticsParameters& parameters,
                              const SingleAnalyticConfig* config) {
  // A record whose parts are all empty forms no name, and the service takes no event without one.
  if (name.empty()) return;
  // Copies are handed over, because the name is still needed for the signal below.
  ThroughTheGate(name, parameters);
  // Raised as soon as the event has been handed to the gate, so a listener may hear of an event
  // that is still waiting there.
  OnEventLaunched.Emit(name, config);
}

// Unlike Send and LaunchCustomEvent, this form does not raise OnEventLaunched, so listeners of
// that signal do not see these events.
void Analytics_Template::LaunchAnalytic(std::string s,
                                        std::optional<AnalyticsParameter> parameter1) {
  if (s.empty()) return;
  AnalyticsParameters parameters;
  if (parameter1) parameters.push_back(std::move(*parameter1));
  ThroughTheGate(std::move(s), std::move(parameters));
}

void Analytics_Template::LaunchCustomEvent(std::string s) {
  if (s.empty()) return;
  // The name is copied here, not moved, since the signal on the next line still reads it.
  ThroughTheGate(s, {});
  // The null record tells listeners that no settings record stands behind this event.
  OnEventLaunched.Emit(s, nullptr);
}

// Calls `launch` before returning, which is why the callers' lambdas can capture their arguments
// by reference. For Both, the event without the language goes first and the one with it second, so
// OnEventLaunched is raised twice when the names are not empty.
template <class Launch>
void Analytics_Template::ByLocalization(const SingleAnalyticConfig& config, Launch launch) {
  switch (config.Localize) {
    case AnalyticsLocalizeType::Yes:
      launch(true);
      break;
    case AnalyticsLocalizeType::No:
      launch(false);
      break;
    case AnalyticsLocalizeType::Both:
      launch(false);
      launch(true);
      break;
  }
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig* config, std::optional<int> amount,
                                     const std::string& extraText,
                                     const AnalyticsParameters& other) {
  if (!config || !config->Use) return;
  // The empty group and the false stand for "no grouping"; only the overload for grouped records
  // fills them.
  ByLocalization(*config, [&](bool localize) {
    LaunchEvent_(*config, localize, amount, "", false, extraText, other);
  });
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig_SpecialCount* config, int amount,
                                     const std::string& extraText,
                                     const AnalyticsParameters& other) {
  // The order matters: the null test must come before the record is read, and the count filter is
  // asked only for a record that is in use.
  if (!config || !config->Use || !config->Evaluate(amount)) return;
  ByLocalization(*config, [&](bool localize) {
    LaunchEvent_(*config, localize, amount, "", false, extraText, other);
  });
}

// The count is stored before the group test, so calls that send nothing still move it on. With a
// GroupSize of 5 and a stored 4, a call without an amount stores 5 and sends, as 5 % 5 is 0. A
// call with amount 7 and no UseCounter stores 7 and sends nothing, as 7 % 5 is 2. A count of 0 is
// a multiple of any size and is sent.
void Analytics_Template::LaunchEvent(SingleAnalyticConfig_x* config, std::optional<int> amount,
                                     bool UseCounter, const std::string& extraText,
                                     const AnalyticsParameters& other) {
  SerializedAmountOfAnalyticDictionary* counts = CountDictionary();
  if (!config || !config->Use || !counts) return;
  // A record that has not been counted yet starts from 0, so its first counted call brings it to
  // 1.
  const int* present = counts->TryGetValue(config->UniqueID);
  // Set gives back a reference to the stored entry, so the assignment below changes the dictionary
  // itself.
  int& counter = counts->Set(config->UniqueID, present ? *present : 0);
  // The condition is `!amount || UseCounter` as a whole. With UseCounter set, a given amount is
  // ignored and the count goes up by one.
  counter = !amount || UseCounter ? counter + 1 : *amount;
  // A group of no size would have no multiples: nothing is sent rather than dividing by zero.
  if (config->GroupSize == 0 || std::int64_t{counter} % config->GroupSize != 0) return;
  // With UseCounter the event carries the running count. Otherwise it carries the caller's amount,
  // and a call that gave none sends an event without a number even though it was counted.
  const std::optional<int> sent = UseCounter ? std::optional<int>(counter) : amount;
  ByLocalization(*config, [&](bool localize) {
    LaunchEvent_(*config, localize, sent, "", false, extraText, other);
  });
}

void Analytics_Template::LaunchEvent(SingleAnaltticConfig_SpecialGrouping* config,
                                     std::optional<int> amount, std::optional<int> amountToGroupBy,
                                     bool swapSpecialGrouping, const AnalyticsParameters& other) {
  if (!config) return;
  // Without a value to group by the group is an empty string, and the event is still composed.
  const std::string group = amountToGroupBy ? config->GroupOf(*amountToGroupBy) : "";
  ByLocalization(*config, [&](bool localize) {
    LaunchEvent_(*config, localize, amount, group, swapSpecialGrouping, "", other);
  });
}

// Both composers take the same record, but only the legacy one takes the swap flag: the other
// leaves the number out of the name, so there is no order between number and group to swap.
void Analytics_Template::LaunchEvent_(SingleAnalyticConfig& config, bool localize,
                                      std::optional<int> amount, const std::string& SpecialGrouping,
                                      bool swapSpecialGrouping, const std::string& ExtraText,
                                      const AnalyticsParameters& otherParameters) {
  if (config.LegacyAnalytic) {
    LaunchEvent_Legacy(config, localize, amount, SpecialGrouping, swapSpecialGrouping, ExtraText,
                       otherParameters);
  } else {
    LaunchEvent_New(config, localize, amount, SpecialGrouping, ExtraText, otherParameters);
  }
}

// Builds the name part by part in the record's order and sends the amount as a parameter. With
// Text "Win", extra text "Boss" and amount 12, the text part is "Win_Boss" and 12 goes under
// ParameterName; SwapExtraText is not consulted here.
void Analytics_Template::LaunchEvent_New(SingleAnalyticConfig& config, bool localize,
                                         std::optional<int> amount,
                                         const std::string& SpecialGrouping,
                                         const std::string& ExtraText,
                                         const AnalyticsParameters& otherParameters) {
  // The record arrives as its base type, so its real kind has to be found at run time. Only a
  // grouped record puts something into the name for the number part.
  const bool grouping = dynamic_cast<SingleAnaltticConfig_SpecialGrouping*>(&config) != nullptr;
  EventName name;
  AnalyticsParameters parameters;
  // NameParts is told whether there is an amount because the 'X' case dereferences it unchecked.
  // That case relies on 'X' being yielded only when an amount is present.
  for (const char part : NameParts(config.FormatOrder, localize, amount.has_value())) {
    name.BeginPart();
    switch (part) {
      case 'N':
        name.Append(config.Text);
        if (!ExtraText.empty()) name.Append("_" + ExtraText);
        break;
      case 'L':
        name.Append(lang());
        break;
      case 'X':
        parameters.push_back({config.ParameterName, std::int64_t{*amount}});
        // The number travels as the parameter, so its separator goes again.
        grouping ? name.Append(SpecialGrouping) : name.RemoveLast();
        break;
    }
  }
  // The caller's parameters follow the record's own number, and nothing here checks for a name
  // used twice.
  parameters.insert(parameters.end(), otherParameters.begin(), otherParameters.end());
  Send(name.Take(), parameters, &config);
}

// Writes the amount into the name itself, so each different number makes a different event name.
// The caller's parameters are passed on unchanged, without the amount among them.
void Analytics_Template::LaunchEvent_Legacy(SingleAnalyticConfig& config, bool localize,
                                            std::optional<int> amount,
                                            const std::string& SpecialGrouping,
                                            bool swapSpecialGrouping, const std::string& ExtraText,
                                            const AnalyticsParameters& otherParameters) {
  const bool grouping = dynamic_cast<SingleAnaltticConfig_SpecialGrouping*>(&config) != nullptr;
  // Records with a count filter or a counter mark their number with an "x" in front, so 123 at a
  // width of 3 is written "x123".
  const bool counted = dynamic_cast<SingleAnalyticConfig_SpecialCount*>(&config) ||
                       dynamic_cast<SingleAnalyticConfig_x*>(&config);
  // A longer number widens the record for the rest of the run.
  if (amount) config.AmountOfDigits = std::max(config.AmountOfDigits, LogCeiling(*amount));
  // The swap has an effect only for grouped records; for other kinds the flag is ignored.
  const bool g = grouping && swapSpecialGrouping;
  EventName name;
  // As in LaunchEvent_New, the 'X' case reads the amount without a test and relies on NameParts
  // yielding 'X' only when there is one.
  for (const char part : NameParts(config.FormatOrder, localize, amount.has_value())) {
    name.BeginPart();
    switch (part) {
      case 'N':
        // SwapExtraText picks the side: with Text "Win" and extra text "Boss" the part is
        // "Boss_Win" when it is set and "Win_Boss" when it is not. The underscore is added only
        // along with the extra text, so an empty one leaves no stray separator.
        if (config.SwapExtraText && !ExtraText.empty()) name.Append(ExtraText + "_");
        name.Append(config.Text);
        if (!config.SwapExtraText && !ExtraText.empty()) name.Append("_" + ExtraText);
        break;
      case 'L':
        name.Append(lang());
        break;
      case 'X':
        // The steps of this case run in the order the pieces stand in the name. With group "A",
        // amount 123 and a width of 3, the plain order appends "A_" and then "123", giving
        // "A_123"; the swapped order appends "123" here and "_A" below, giving "123_A".
        if (g && config.AmountOfDigits != 0) name.Append(Padded(*amount, config.AmountOfDigits));
        if (counted) name.Append("x");
        if (grouping) name.Append(g ? "_" + SpecialGrouping : SpecialGrouping + "_");
        // A width of zero writes no digits in either order: the swapped order skipped them above,
        // and here RemoveLast takes the place of the append.
        if (config.AmountOfDigits == 0) {
          name.RemoveLast();
        } else if (!g) {
          name.Append(Padded(*amount, config.AmountOfDigits));
        }
        break;
    }
  }
  Send(name.Take(), otherParameters, &config);
}

// Ad units.

void Analytics_Template::RegisterMediationAd_Interstitial(
    std::shared_ptr<Ad_Video_Interstitial> unit) {
  // Nothing is subscribed or stored for a null unit, so the lists gain only real units.
  if (!unit) return;
  // The handlers are static functions, not bound to an instance, so the subscription holds
  // whichever instance exists when the ad raises its event.
  unit->OnInterstitialOpening.Add(&InterstitialOpening_Listener);
  unit->OnInterstitialPaidEvent.Add(&InterstitialPaidEvent_Listener);
  // Moved last, because the subscriptions above still use the pointer. The list shares ownership
  // and so keeps the unit alive until UnRegisterFromAds clears it.
  mediationInterstitials.push_back(std::move(unit));
}

void Analytics_Template::RegisterMediationAd_Rewarded(std::shared_ptr<Ad_Video_Rewarded> unit) {
  if (!unit) return;
  // Earning the reward and being paid for the ad are separate signals and lead to separate hooks,
  // RewardedCompleted and RewardedPaidEvent.
  unit->OnRewardedUserEarnedReward.Add(&RewardedCompleted_Listener);
  unit->OnRewardedPaidEvent.Add(&RewardedPaidEvent_Listener);
  mediationRewardeds.push_back(std::move(unit));
}

void Analytics_Template::RegisterMediationAd_AppOpen(std::shared_ptr<Ad_Video_AppOpen> unit) {
  if (!unit) return;
  // Despite its name, this handler is attached to the paid event, so it is the path that reports
  // app-open revenue.
  unit->OnAppOpenPaidEvent.Add(&AppOpenLeavingApp_Listener);
  unit->OnAppOpenClosed.Add(&AppOpenClosed_Listener);
  mediationAppOpens.push_back(std::move(unit));
}

void Analytics_Template::RegisterMediationAd_Banner(std::shared_ptr<Ad_Banner> unit) {
  if (!unit) return;
  // Banners are followed here for revenue only; their load failures arrive through the ad
  // manager's signal set up in Initialize.
  unit->OnBannerPaidEvent.Add(&BannerPaidEvent_Listener);
  mediationBanners.push_back(std::move(unit));
}

// Takes away the same function pointers that the four register methods added; a signal added there
// has to be removed here too. It works on static lists and so affects the units of the whole
// program, not of one instance.
void Analytics_Template::UnRegisterFromAds() {
  for (const auto& unit : mediationInterstitials) {
    if (!unit) continue;
    unit->OnInterstitialOpening.Remove(&InterstitialOpening_Listener);
    unit->OnInterstitialPaidEvent.Remove(&InterstitialPaidEvent_Listener);
  }
  for (const auto& unit : mediationRewardeds) {
    if (!unit) continue;
    unit->OnRewardedUserEarnedReward.Remove(&RewardedCompleted_Listener);
    unit->OnRewardedPaidEvent.Remove(&RewardedPaidEvent_Listener);
  }
  for (const auto& unit : mediationAppOpens) {
    if (!unit) continue;
    unit->OnAppOpenPaidEvent.Remove(&AppOpenLeavingApp_Listener);
    unit->OnAppOpenClosed.Remove(&AppOpenClosed_Listener);
  }
  for (const auto& unit : mediationBanners) {
    if (unit) unit->OnBannerPaidEvent.Remove(&BannerPaidEvent_Listener);
  }
  // Cleared only after the loops, since these lists are what tells which units were subscribed.
  // Clearing also gives up the shared ownership of the units.
  mediationInterstitials.clear();
  mediationRewardeds.clear();
  mediationAppOpens.clear();
  mediationBanners.clear();
}

// Like the other static ad handlers, it looks up the instance at the moment of the call and drops
// the event when there is none.
void Analytics_Template::InterstitialOpening_Listener(Ad_Video_Interstitial&, const AdInfo&) {
  if (const auto analytics = i()) analytics->InterstitialOpening();
}

void Analytics_Template::InterstitialPaidEvent_Listener(Ad_Video_Interstitial& unit,
                                                        const AdInfo& info) {
  if (const auto analytics = i()) analytics->InterstitialPaidEvent(unit, info);
}

// The reward and the ad's information are dropped here: the RewardedCompleted hook takes no
// arguments.
void Analytics_Template::RewardedCompleted_Listener(Ad_Video_Rewarded&, const AdReward&,
                                                    const AdInfo&) {
  if (const auto analytics = i()) analytics->RewardedCompleted();
}

void Analytics_Template::RewardedPaidEvent_Listener(Ad_Video_Rewarded& unit, const AdInfo& info) {
  if (const auto analytics = i()) analytics->RewardedPaidEvent(unit, info);
}

void Analytics_Template::BannerPaidEvent_Listener(Ad_Banner& unit, const AdInfo& info) {
  if (const auto analytics = i()) analytics->BannerPaidEvent(unit, info);
}

// Reports the impression first and calls the hook afterwards, so an override of AppOpenPaidEvent
// need not report it again. The other paid handlers call their hook alone and send no impression
// themselves.
void Analytics_Template::AppOpenLeavingApp_Listener(Ad_Video_AppOpen& unit, const AdInfo& info) {
  if (const auto analytics = i()) {
    analytics->AdImpresion(unit, &info);
    analytics->AppOpenPaidEvent(unit, info);
  }
}

void Analytics_Template::AppOpenClosed_Listener(Ad_Video_AppOpen& unit, const AdInfo& info) {
  if (const auto analytics = i()) analytics->AppOpenClosed(unit, info);
}

// Goes straight to the client and not through Send, so OnEventLaunched is not raised for it. The
// unit is not read; the values come from the ad's information and the mediation platform.
void Analytics_Template::AdImpresion(const Ad_Video&, const AdInfo* adInfo) {
  if (!adInfo) return;
  // Revenue is reported at once: it must not wait for, or be lost with, the gate.
  platform::AnalyticsClient::Current().LogEvent(
      "ad_impression", {{"ad_platform", platform::AdMediation::Current().MediationName()},
                        {"ad_source", adInfo->networkName},
                        {"ad_unit_name", adInfo->adUnitIdentifier},
                        {"ad_format", adInfo->format},
                        {"value", adInfo->revenue},
                        {"currency", std::string("USD")}});
}

// The result ends up inside an event name. A code without a case keeps its digits, so 500 gives
// "500" and unknown errors stay distinct from one another.
std::string Analytics_Template::ErrorCodeName(int errorCode) {
  switch (errorCode) {
    case -1:
      return "Unspecified";
    case 204:
      return "NoFill";
    case -5001:
      return "AdLoadFailed";
    case -4205:
      return "AdDisplayFailed";
    case -1000:
      return "NetworkError";
    case -1001:
      return "NetworkTimeout";
    case -1009:
      return "NoNetwork";
    case -23:
      return "FullscreenAdAlreadyShowing";
    case -24:
      return "FullscreenAdNotReady";
    case -5601:
      return "NoActivity";
    case -5602:
      return "DontKeepActivitiesEnabled";
    default:
      return std::to_string(errorCode);
  }
}

// For an interstitial with the alias "Main" and the code 204 the event is
// "MaxError_Interstitial_Main_NoFill". It goes out as a custom event, so it waits for the gate and
// listeners of OnEventLaunched get a null record.
void Analytics_Template::LaunchMaxErrorAnalytic(const Ad_Video& instance, int errorCode) {
  const std::string code = ErrorCodeName(errorCode);
  if (code.empty()) return;
  LaunchCustomEvent(
      fmt::format("MaxError_{}_{}_{}", AdTypeName(instance.GetAdType()), instance.Alias(), code));
}

// The failure listeners all end in LaunchMaxErrorAnalytic and pass on just the unit and the code.
// Whether loading or showing failed is not part of the event name, so the same code from the same
// unit gives the same event in both cases.
void Analytics_Template::IntFailedLoad_Listener(Ad_Video_Interstitial& unit,
                                                const AdErrorInfo& error) {
  LaunchMaxErrorAnalytic(unit, error.code);
}
// The extra AdInfo is there to match the signature of the show-failure signal and is not used.
void Analytics_Template::IntFailedShow_Listener(Ad_Video_Interstitial& unit,
                                                const AdErrorInfo& error, const AdInfo&) {
  LaunchMaxErrorAnalytic(unit, error.code);
}
void Analytics_Template::AOFailedLoad_Listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error) {
  LaunchMaxErrorAnalytic(unit, error.code);
}
void Analytics_Template::AOFailedShow_Listener(Ad_Video_AppOpen& unit, const AdErrorInfo& error,
                                               const AdInfo&) {
  LaunchMaxErrorAnalytic(unit, error.code);
}
void Analytics_Template::BannerFailedLoad_Listener(Ad_Banner& unit, const AdErrorInfo& error) {
  LaunchMaxErrorAnalytic(unit, error.code);
}
void Analytics_Template::RewardedFailedLoad_Listener(Ad_Video_Rewarded& unit,
                                                     const AdErrorInfo& error) {
  LaunchMaxErrorAnalytic(unit, error.code);
}
void Analytics_Template::RewardedFailedShow_Listener(Ad_Video_Rewarded& unit,
                                                     const AdErrorInfo& error, const AdInfo&) {
  LaunchMaxErrorAnalytic(unit, error.code);
}

// Screens.

std::string Analytics_Template::lang() {
  // A language without short codes gives an empty string instead of reading the front of an empty
  // list. In a game scene's screen name this leaves the leading underscore in place.
  const auto codes = Localization::LanguageShortCodes(Localization::SelectedLanguage());
  return codes.empty() ? "" : codes.front();
}

void Analytics_Template::SceneChanged_Listener(const GEvent_GF_SceneChange& info) {
  // Goes through the virtual SetScene, so a subclass that overrides it also changes how scene
  // changes are reported.
  SetScene(info.sceneName, "GameFlow");
}

void Analytics_Template::SetScene(const std::string& SceneName, const std::string& ClassName) {
  const auto flow = GameFlow_Template::i();
  // Without a game flow there is no way to tell a game scene, so the scene is reported under its
  // plain name, just as a scene that is not a game scene.
  if (!flow || !flow->IsGameScene(SceneName)) return SetCurrentScene(SceneName, ClassName);
  // Stays -1 when the game type is not Normal or no session is running, and the screen name is
  // then built from -1.
  int level = -1;
  if (GameFlow_Template::gameType() == GameType::Normal && flow->CurrentSession) {
    level = flow->CurrentSession->Parameters.ID;
  }
  SetScene_ID(SceneName, level, ClassName);
}

// Joins language, scene and level with underscores, the level padded to a width of 4: "EN", "Game"
// and 1234 give "EN_Game_1234".
void Analytics_Template::SetScene_ID(const std::string& SceneName, int level_id,
                                     const std::string& ClassName) {
  SetCurrentScene(lang() + "_" + SceneName + "_" + Padded(level_id, 4), ClassName);
}

void Analytics_Template::SetCurrentScene(const std::string& screenName,
                                         const std::string& className) {
  // Both the plain and the game scene path end here. The call does not pass through the gate, and
  // OnEventLaunched is not raised for screen views.
  platform::AnalyticsClient::Current().LogScreenView(screenName, className);
}

}  // namespace game
