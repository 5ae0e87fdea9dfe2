/*
 * Turns the action records of consent rules into objects and carries out their effects on the ad
 * service, the audience network and analytics. CMP_ActionManager looks up each record's type in a
 * table, builds the action with the answer that chose it and drops repeats; DoAction then decides
 * whether the effect runs. The age and do-not-sell actions leave their results in static fields.
 * CheckMetaLDU reads the do-not-sell ones, so the actions have to run before it.
 */
#include "Ads/CMP/CMP_Actions.h"

#include <algorithm>
#include <charconv>

#include "Ads/CMP/CMP_ActionManager.h"
#include "Ads/CMP/CMP_Action_MaxCCPAConsent.h"
#include "Ads/CMP/CMP_Action_NoAds.h"
#include "Ads/CMP/ZelkorCMPManager.h"
#include "core/Extensions/Texts.h"
#include "core/Trace.h"
#include "engine/base/Log.h"
#include "platform/AdMediation.h"
#include "platform/AudienceNetwork.h"
#include "services/Analytics/Analytics_Template.h"

namespace game {
namespace {

std::optional<int> ReadInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one number: "12a", " 1" and a value too large for int all give none,
  // since from_chars skips no spaces and reports overflow as an error.
  if (text.empty() || error != std::errc{} || at != end) return std::nullopt;
  return value;
}

std::string Lower(std::string text) {
  // The parameter is unsigned char because tolower is undefined for the negative values that a
  // plain char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

template <class Action>
std::shared_ptr<CMP_Action> Make(const CMP_ActionData& data, const CMP_Response& response) {
  return std::make_shared<Action>(data, response);
}

using Factory = std::shared_ptr<CMP_Action> (*)(const CMP_ActionData&, const CMP_Response&);

// The types that a record may name, matched exactly, case included. A new action class can be made
// from a record only once it has an entry here.
constexpr std::pair<std::string_view, Factory> kTypes[] = {
    {CMP_Action_NoAds::TYPE, &Make<CMP_Action_NoAds>},
    {CMP_Action_MaxGDPRConsent::TYPE, &Make<CMP_Action_MaxGDPRConsent>},
    {CMP_Action_MaxCCPAConsent::TYPE, &Make<CMP_Action_MaxCCPAConsent>},
    {CMP_Action_SetTagForChildDirectedTreatment_COPPA::TYPE,
     &Make<CMP_Action_SetTagForChildDirectedTreatment_COPPA>},
    {CMP_Action_SetTagForUnderAgeOfConsent_GDPR::TYPE,
     &Make<CMP_Action_SetTagForUnderAgeOfConsent_GDPR>},
    {CMP_Action_MediationConsent::TYPE, &Make<CMP_Action_MediationConsent>},
    {CMP_Action_TrowAnalytic::TYPE, &Make<CMP_Action_TrowAnalytic>},
    {CMP_Action_AddExtras::TYPE, &Make<CMP_Action_AddExtras>},
};

/// Appends the action unless an equal one is there.
void AddOnce(CMP_ActionManager::Actions& actions, std::shared_ptr<CMP_Action> action) {
  // A record of unknown type arrives as null and is left out, so that DoAction is never called on
  // it.
  if (!action) return;
  // The held action's Equals decides, so a CMP_Action_Exclusive keeps out later actions of its
  // type. The first one stays with its own Repeatable, which equality ignores.
  if (std::ranges::any_of(actions, [&](const auto& held) { return *held == *action; })) {
    engine::Log::Blemish("Action already contained");
    return;
  }
  actions.push_back(std::move(action));
}

}  // namespace

void CMP_Action::DoAction() {
  const int repeatable = ActionData.Repeatable;
  // For an old answer, 0 in the record blocks the effect, 1 forces it and -1 asks the action: with
  // -1, "noads" is skipped while "MaxGDPRConsent" runs again.
  if (Response.IsNew || (repeatable != 0 && (repeatable > 0 || Repeatable()))) doAction();
}

void CMP_Action::Log(const std::string& text) { Trace::Log("CMP Actions: " + text); }
void CMP_Action::LogError(const std::string& text) { Trace::LogError("CMP Actions: " + text); }

std::optional<bool> CMP_Action::ReadFlag(const std::string& text) {
  const std::string lower = Lower(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  if (const auto number = ReadInt(text)) return *number > 0;
  return std::nullopt;
}

void CMP_Action_MaxGDPRConsent::doAction() {
  const auto consent = ReadFlag(ActionData.Parameter1);
  if (!consent) return LogError("\"" + ActionData.Parameter1 + "\" is no consent flag");
  platform::AdMediation::Current().SetHasUserConsent(*consent);
}

void CMP_Action_SetTagForChildDirectedTreatment_COPPA::doAction() {
  SetAgeRestriction(isChildTreatmentActive, value);
}

void CMP_Action_SetTagForUnderAgeOfConsent_GDPR::doAction() {
  SetAgeRestriction(isUnderAgeOfConsentActive, value);
}

void CMP_Action::SetAgeRestriction(bool& active, bool& value) const {
  active = true;
  // Cleared before the parse, so an unreadable parameter leaves the tag active with a false value,
  // and the ad service is not called.
  value = false;
  const auto flag = ReadFlag(ActionData.Parameter1);
  if (!flag) return LogError("\"" + ActionData.Parameter1 + "\" is no flag");
  value = *flag;
  platform::AdMediation::Current().SetIsAgeRestrictedUser(value);
}

void CMP_Action_TrowAnalytic::doAction() {
  if (ActionData.Parameter1.empty()) return;
  Analytics_Template::LaunchCustomEvent(ActionData.Parameter1);
}

CMP_Action_AddExtras::CMP_Action_AddExtras(CMP_ActionData data, CMP_Response response)
    : CMP_Action(std::move(data), std::move(response)) {
  // The list is parsed at construction, so GetAdValidAdTypes can be used without DoAction having
  // run.
  const std::string text =
      ActionData.Parameter3.empty() ? defaultValidAdTypes : ActionData.Parameter3;
  for (const std::string& piece : Extensions::Split(text, ',')) {
    const auto type = ReadInt(piece);
    if (!type) {
      Log("Add_Extra cannot split \"" + text + "\", defaulting...");
      // One bad piece discards the whole list, with the numbers already read: "1,x,3" ends as 1 to
      // 5, not as 1 and 3.
      validAdTypes = {1, 2, 3, 4, 5};
      return;
    }
    validAdTypes.push_back(*type);
  }
}

void CMP_Action_MaxCCPAConsent::doAction() {
  // Set before the parse, so it holds even if the flag cannot be read. In that case IsCCPAConsent
  // and LDUOptions keep their earlier values.
  IsCCPAActive = true;
  const auto consent = ReadFlag(ActionData.Parameter1);
  if (!consent) return LogError("\"" + ActionData.Parameter1 + "\" is no consent flag");
  SetConsent(*consent);
}

void CMP_Action_MaxCCPAConsent::SetConsent(bool consent) {
  // Replaced as a whole: an empty parameter 2 clears the options of an earlier answer, and
  // CheckMetaLDU then falls back on ManualMetaLDU if a limit is due.
  LDUOptions = MetaLDUOptions::FromString(ActionData.Parameter2);
  // The ad service's flag is the opposite of consent: consent true means do-not-sell false.
  platform::AdMediation::Current().SetDoNotSell(!consent);
  IsCCPAConsent = consent;
}

std::vector<CMP_Action_MaxCCPAConsent::MetaLDUOptions>
CMP_Action_MaxCCPAConsent::MetaLDUOptions::FromString(const std::string& text) {
  std::vector<MetaLDUOptions> options;
  if (text.empty()) return options;
  std::string body = text;
  // The header is stripped only if the text begins with it, but then wherever it occurs. Each
  // search resumes at the same position, because the erase has moved the rest of the text there.
  if (body.starts_with(METALDU_HEADER)) {
    const std::string header = METALDU_HEADER;
    for (auto at = body.find(header); at != std::string::npos; at = body.find(header, at)) {
      body.erase(at, header.size());
    }
  }
  // For "US-CA{LDU,1,1000}" the closing brace is erased, the opening one splits off the region
  // "US-CA", and the commas give "LDU", 1 and 1000. Values after the third are ignored, and a
  // skipped piece leaves no log line.
  for (std::string piece : Extensions::Split(body, '|')) {
    if (piece.find('{') == std::string::npos) continue;
    std::erase(piece, '}');
    const std::vector<std::string> parts = Extensions::Split(piece, '{');
    if (parts.size() < 2 || parts[0].empty()) continue;
    const std::vector<std::string> values = Extensions::Split(parts[1], ',');
    if (values.size() < 3 || values[0].empty()) continue;
    const auto country = ReadInt(values[1]);
    const auto state = ReadInt(values[2]);
    if (!country || !state) continue;
    options.push_back({parts[0], values[0], *country, *state});
  }
  return options;
}

void CMP_Action_MaxCCPAConsent::CheckMetaLDU() {
  // With no do-not-sell action run, or with consent given, an empty option list is sent; the call
  // itself is still made.
  if (!IsCCPAActive || IsCCPAConsent) {
    return platform::AudienceNetwork::Current().SetDataProcessingOptions({});
  }
  const std::string region = ZelkorCMPManager::CurrentResponse().RegionApplied;
  // The region must match exactly, unlike in CMPUtils::CompareRegion: an option written for "US"
  // is not found for "US-CA". The first of several equal regions wins.
  const auto match = std::ranges::find(LDUOptions, region, &MetaLDUOptions::Region);
  if (match == LDUOptions.end()) return ManualMetaLDU();
  platform::AudienceNetwork::Current().SetDataProcessingOptions(
      {{match->ParameterString}, match->Country, match->State});
}

void CMP_Action_MaxCCPAConsent::ManualMetaLDU() {
  const std::string region = ZelkorCMPManager::CurrentResponse().RegionApplied;
  // Only the state number depends on the region; a region other than these two, or an empty one,
  // gets 1000.
  const int state = region == "US-CO" ? 1001 : region == "US-CT" ? 1002 : 1000;
  platform::AudienceNetwork::Current().SetDataProcessingOptions({{"LDU"}, 1, state});
}

std::shared_ptr<CMP_Action> CMP_ActionManager::GetActionObject(const CMP_ActionData& data,
                                                               const CMP_Response& response) {
  for (const auto& [name, make] : kTypes) {
    if (name == data.ActionType) return make(data, response);
  }
  Trace::LogError_NoReport("CMP Actions: Type " + data.ActionType + " is not valid on the rule " +
                           response.Alias);
  return nullptr;
}

CMP_ActionManager::Actions CMP_ActionManager::GetActionObjects(
    const std::vector<CMP_ActionData>& data, const CMP_Response& response) {
  Actions actions;
  for (const CMP_ActionData& record : data) AddOnce(actions, GetActionObject(record, response));
  return actions;
}

std::vector<std::string> CMP_ActionManager::GetActionObjects(const std::vector<CMP_Rule>& rules,
                                                             Actions& allActions) {
  std::vector<std::string> aliases;
  for (const CMP_Rule& rule : rules) {
    // A rule must already carry its answer, as FillAndFilterRulesWithResponses leaves it; one
    // without a matching answer gives null and is skipped.
    const std::vector<CMP_ActionData>* records = rule.GetActionData();
    if (!records) continue;
    // The alias is listed even if the record list is empty or its actions all turn out to be
    // repeats.
    aliases.push_back(rule.Alias);
    for (const CMP_ActionData& record : *records) {
      // Each action takes the answer of its own rule, so DoAction may treat one action in the list
      // as new and another as old.
      AddOnce(allActions, GetActionObject(record, rule.Response));
    }
  }
  return aliases;
}

}  // namespace game
