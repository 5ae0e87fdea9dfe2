/*
 * Settles at each start which consent answer is in force, asks the player when none holds, and
 * runs the actions that belong to the answer. InitializeCMP resets the state kept in Run and then
 * takes one of two ways: without a known region the stored answer is applied as it is, otherwise
 * ManageRules updates the stored answers and Residents_CheckCurrentRule judges the one in force.
 * Rules for non-residents get their turn when no resident answer is left to apply. Questions run
 * over later frames: ShowPopUpRoutine parks them in Run, and ZelkorCMP_PopUp::OnClosed brings the
 * answers back. Finish and ApplyRule then run the actions and release the waiting callback.
 */
#include "Ads/CMP/ZelkorCMPManager.h"

#include <optional>
#include <set>
#include <utility>

#include "Ads/CMP/CMPUtils.h"
#include "Ads/CMP/CMP_ActionManager.h"
#include "Ads/CMP/CMP_ProfileData.h"
#include "Ads/CMP/CMP_RCData.h"
#include "Ads/CMP/ZelkorCMP_PopUp.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/Trace.h"
#include "engine/base/MainThread.h"
#include "services/NewVersion/NewVersionManager.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/ZelkorAndroidUtils.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

/// A rule with the code by which it fits the player; "EU" for a player known only to be there.
struct FilteredRule {
  // A copy, so it outlives the temporary rule lists that the filters work on and stays valid while
  // its pop-up is open.
  CMP_Rule Rule;
  std::string RegionApplied;
};

// CheckRule's verdict on a stored answer. OK and ResponseRegionIsIncomplete both mean that the
// answer holds; the others send the caller to another stored answer or to a new question.
enum class RuleCheckResult {
  RuleNotset,
  OK,
  RuleNoLongerPresent,
  RegionNoLongerPresentInRule,
  BetterRuleFound,
  ResponseRegionIsIncomplete,
  ResponseDoesNotApply,
};

// Rule is filled for BetterRuleFound and RegionNoLongerPresentInRule. The callers read it without
// a test in the BetterRuleFound case, so that result must come with a rule.
struct RuleCheck {
  RuleCheckResult Result = RuleCheckResult::RuleNotset;
  std::optional<FilteredRule> Rule;
};

using Answers = std::vector<CMP_Response>;

/// What one start has found out; none of it is saved.
struct Run {
  // Must not be null, since RC() dereferences it; InitializeCMP puts empty settings in place of
  // missing ones.
  std::shared_ptr<CMP_RCData> rc = std::make_shared<CMP_RCData>();
  // Emptied at the moment it is called, which is what keeps it to one call per start.
  std::function<void()> InitCallback;
  // Set once the start has turned to the non-resident rules. Finish then applies
  // nonResidentResponse and leaves the profile's answer in force alone.
  bool isNonResident = false;
  CMP_Response nonResidentResponse;
  CMP_ActionManager::Actions Actions;
  // Stays empty when the default actions were applied, and then the settings have nothing to ask
  // again.
  std::vector<std::string> RulesApplied;
  // Set by AdaptFromOld and used up by AdaptResponseNow. InitializeCMP does not reset it, because
  // it carries news from before the start.
  bool adapted = false;
  int adaptedGDPRResponse = 0;

  // The pop-ups being asked.
  std::vector<FilteredRule> sequence;
  // Already points past the pop-up on screen, since it is advanced before that pop-up is shown.
  std::size_t next = 0;
  Answers newAnswers;
  std::function<void(Answers)> sequenceDone;

  // The re-ask from the settings.
  std::function<void(CMP_Response)> onDemandCallback;
  // The stored answer's RegionApplied, kept from the opening of the pop-up so that the new answer
  // gets the same code.
  std::string onDemandRegion;

  /// Stands in for the profile's record when there is no game flow.
  CMP_ProfileData detached;
};

// One state for the whole process. A pop-up's answer arrives frames after the code that asked has
// returned, so nothing about the start can live on the stack.
Run& S() {
  static Run run;
  return run;
}

// Looked up anew at each call, so the answers go to the profile as soon as there is one. What is
// written to the detached record before that is not moved over here.
CMP_ProfileData& P() {
  const auto flow = GameFlow_Template::i();
  if (flow && flow->Profile) return flow->Profile->CMPProfileData;
  return S().detached;
}

const CMP_RCData& RC() { return *S().rc; }

std::string RegionIsoCode() { return TimeSystem::regionData.ISOCode(); }
RegionData::RegionDataType RegionDataType() { return TimeSystem::regionData.DataType(); }

bool IsEUUserAndroid() {
  try {
    return ZelkorAndroidUtils::isEuUser();
  } catch (const std::exception& error) {
    Trace::LogError(std::string("CMP: the EU check failed: ") + error.what());
    // A failed check counts as outside the EU, so the start goes on.
    return false;
  }
}

// A code that cannot be read is logged and has no region, and lies in nothing.
bool HasRegion(const std::string& code) {
  try {
    return CMPUtils::DoesCodeHasRegion(code);
  } catch (const RegionFormatError& error) {
    Trace::LogError(std::string("CMP: ") + error.what());
    return false;
  }
}

bool Contained(const std::string& region, const std::string& container) {
  try {
    return CMPUtils::IsRegionContainedInAnotherRegion(region, container);
  } catch (const RegionFormatError& error) {
    Trace::LogError(std::string("CMP: ") + error.what());
    return false;
  }
}

// Keeps the configured order, on which the choice between equally good rules rests.
std::vector<CMP_Rule> RulesFor(bool residents) {
  std::vector<CMP_Rule> rules;
  for (const CMP_Rule& rule : RC().Rules) {
    if (rule.IsForResidents == residents) rules.push_back(rule);
  }
  return rules;
}

// Returns the first of the rule's codes that fits. With strict, a comparison that matches just the
// country is not enough; the EU case at the end does not look at strict.
std::optional<FilteredRule> FilterOneRule(const CMP_Rule& rule, const std::string& code,
                                          bool strict) {
  // A rule without an alias or pop-up data could be neither recorded nor asked.
  if (!rule.IsOk()) {
    Trace::LogError("CMP: Rule " + rule.Alias + " is not OK");
    return std::nullopt;
  }
  for (const std::string& ruleCode : rule.RegionCodes) {
    if (!CMPUtils::IsCodeOK(ruleCode)) {
      Trace::LogError("CMP: Rule " + rule.Alias + " contains an invalid Region " + ruleCode);
      // One bad code costs the rule that code, not its other ones.
      continue;
    }
    try {
      const RegionComparison comparison = CMPUtils::CompareRegion(code, ruleCode);
      if (comparison == RegionComparison::Equal ||
          (comparison == RegionComparison::CountryIsEqual && !strict)) {
        return FilteredRule{rule, ruleCode};
      }
    } catch (const RegionFormatError& error) {
      Trace::LogError("CMP: failed comparing regions. User Region=" + code + ". Rule.Alias=" +
                      rule.Alias + " Rule.RegionCode=" + ruleCode + "\nMore Info: " + error.what());
    }
  }
  // No code matched, but the platform places the player in the EU. That is enough for the GDPR
  // rule unless the region data are of type IPAPI; then the codes alone decide.
  if (rule.Alias == ZelkorCMPManager::CMP_GDPR_ALIAS && IsEUUserAndroid() &&
      RegionDataType() != RegionData::RegionDataType::IPAPI) {
    return FilteredRule{rule, "EU"};
  }
  return std::nullopt;
}

/// A rule that names the player's exact region beats those that name only the country.
std::vector<FilteredRule> FilterRulesByUserRegion(const std::vector<CMP_Rule>& rules,
                                                  const std::string& code) {
  std::vector<FilteredRule> matches;
  bool regional = false;
  for (const CMP_Rule& rule : rules) {
    // Once a regional match is found, the rules after it are judged strictly at once.
    if (auto match = FilterOneRule(rule, code, regional)) {
      regional = regional || HasRegion(match->RegionApplied);
      matches.push_back(std::move(*match));
    }
  }
  if (!regional) return matches;
  // Rules ahead of the first regional match were still judged loosely, so all are filtered again.
  // For a player in "US-CA", a rule for "US" followed by one for "US-CA" gives two matches in the
  // first pass and only the second rule here.
  matches.clear();
  for (const CMP_Rule& rule : rules) {
    if (auto match = FilterOneRule(rule, code, true)) matches.push_back(std::move(*match));
  }
  return matches;
}

std::optional<FilteredRule> FirstMatch(const std::vector<CMP_Rule>& rules,
                                       const std::string& code) {
  std::vector<FilteredRule> matches = FilterRulesByUserRegion(rules, code);
  if (matches.empty()) return std::nullopt;
  return std::move(matches.front());
}

/// The answer was given where only the country was known, and now the region is.
bool IsIncomplete(const CMP_Response& answer) {
  const std::string code = RegionIsoCode();
  // With an answer from "US" and the player now known to be in "US-CA", this is true. A player now
  // in another country leaves the answer as it was.
  return !HasRegion(answer.UserRegion) && HasRegion(code) && Contained(code, answer.UserRegion);
}

// Judges without changing anything. The order of the tests counts: a better rule is looked for
// before the answer's own code is checked, so BetterRuleFound wins where both would apply.
RuleCheck CheckRule(const CMP_Response& answer, bool residents) {
  using enum RuleCheckResult;
  // The empty rule records that no resident rule applied. It may have response 0 and need not be
  // among the configured rules, so the two tests below let it through.
  const bool empty = answer.Alias == ZelkorCMPManager::CMP_EMPTY_RULE;
  if (answer.Alias.empty()) return {RuleNotset, std::nullopt};
  if (answer.Response < 1 && !empty) return {ResponseDoesNotApply, std::nullopt};
  const std::vector<CMP_Rule> candidates = RulesFor(residents);
  // Points into candidates, so it must not leave this function; the result takes a copy.
  const CMP_Rule* own = nullptr;
  for (const CMP_Rule& rule : candidates) {
    if (!own && rule.Alias == answer.Alias) own = &rule;
  }
  if (!empty && !own) return {RuleNoLongerPresent, std::nullopt};

  // Uses the place where the answer was given, not where the player is now, so travelling alone
  // does not unseat an answer.
  std::optional<FilteredRule> better = FirstMatch(candidates, answer.UserRegion);
  if (better && better->Rule.Alias != answer.Alias) return {BetterRuleFound, std::move(better)};
  // The finer region may bring in a rule that the country alone did not, such as one for "US-CA"
  // after an answer given in "US".
  if (IsIncomplete(answer)) {
    better = FirstMatch(candidates, RegionIsoCode());
    if (better && better->Rule.Alias != answer.Alias) return {BetterRuleFound, std::move(better)};
  }
  // "EU" comes from the fallback in FilterOneRule and need not be among the rule's codes.
  if (own && !own->IsRegionCodePresent(answer.RegionApplied) &&
      !(own->Alias == ZelkorCMPManager::CMP_GDPR_ALIAS && answer.RegionApplied == "EU")) {
    return {RegionNoLongerPresentInRule, FilteredRule{*own, answer.RegionApplied}};
  }
  return {IsIncomplete(answer) ? ResponseRegionIsIncomplete : OK, std::nullopt};
}

/// Where to look for another answer when an answer's rule no longer holds it.
std::string SearchCode(const CMP_Response& answer) {
  // The applied code can be finer than the player's. UserRegion "US" with RegionApplied "US-CA"
  // gives "US-CA"; a UserRegion that has a region is returned itself.
  if (!HasRegion(answer.UserRegion) && !answer.RegionApplied.empty()) return answer.RegionApplied;
  return answer.UserRegion;
}

// Ends the start: the actions run first and the callback after them, so whoever waits for it finds
// the consent already applied.
void ApplyRule(const CMP_Response& answer) {
  Run& run = S();
  run.Actions.clear();
  if (const CMP_Rule* rule = RC().GetRule(answer.Alias)) {
    // The answer is written into a copy, because the configured rule is shared and must stay
    // without one.
    CMP_Rule applied = *rule;
    applied.Response = answer;
    run.RulesApplied = CMP_ActionManager::GetActionObjects({applied}, run.Actions);
  } else {
    // Reached with an empty alias, the empty rule or a rule no longer configured. The default
    // actions get a made-up answer of button 1, because there is no real one to hand them.
    run.Actions = CMP_ActionManager::GetActionObjects(RC().Default_ActionList,
                                                      {"default", 1, "", "", false, false});
  }
  for (const auto& action : run.Actions) action->DoAction();
  // Taken out before the call. If an action above throws, the callback is still in Run for
  // InitializeCMP's handler; if the callback itself throws, it is not called a second time.
  if (auto callback = std::exchange(run.InitCallback, {})) callback();
}

void Finish() { ApplyRule(S().isNonResident ? S().nonResidentResponse : P().GetCurrentResponse()); }

void ShowNextPopUp();

// OnClosed carries just an alias and a button, so the asked rule is found again in the sequence to
// learn by which code it applied.
void SequenceClosed(const std::string& alias, int answer) {
  Run& run = S();
  ZelkorCMPManager::CMP_Popups_Opened.push_back(alias);
  for (const FilteredRule& asked : run.sequence) {
    if (asked.Rule.Alias != alias) continue;
    run.newAnswers.push_back(CMP_Response::CreateResponse(asked.Rule, answer, asked.RegionApplied,
                                                          RegionIsoCode(), true));
    break;
  }
  ShowNextPopUp();
}

// Called to begin the sequence and again after each close. With two rules, next goes from 0 to 1
// to 2, and the third call ends the sequence.
void ShowNextPopUp() {
  Run& run = S();
  if (run.next < run.sequence.size()) {
    CMP_Rule& rule = run.sequence[run.next++].Rule;
    // Must come before the pop-up is shown, which reads these parameters as it is set up.
    ZelkorCMP_PopUp::SetParameters(rule.PopUpData());
    PopUp_Template::ShowAdvancedPopUp(ZelkorCMPManager::CMP_POPUP_NAME);
    return;
  }
  // Otherwise a later re-ask from the settings would be taken for part of this sequence.
  ZelkorCMP_PopUp::OnClosed.Remove(&SequenceClosed);
  run.sequence.clear();
  // Callback and answers leave Run before the call, so the callback finds no trace of this
  // sequence and may begin another.
  if (auto done = std::exchange(run.sequenceDone, {})) done(std::exchange(run.newAnswers, {}));
}

bool PopUpIsThere() {
  return PopUp_Template::i() && PopUp_Template::GetAdvancedPopUp(ZelkorCMPManager::CMP_POPUP_NAME);
}

/// Asks the first question once the screen is free. What is new in this version opens at the same
/// start and over the same loading screen; the two cards would lie one on the other, and Back
/// would close both, so the question waits, a frame at a time, until the player has closed it.
void AskWhenTheScreenIsFree() {
  if (PopUp_Template::IsAdvancedPopUpActive(NewVersionManager::PopUpAlias)) {
    return engine::MainThread::Post(AskWhenTheScreenIsFree);
  }
  ZelkorCMP_PopUp::OnClosed.Add(&SequenceClosed);
  ShowNextPopUp();
}

/// Asks the rules in turn, and hands over the answers once the last pop-up has gone. Without the
/// pop-up there is nobody to ask: no answer is new, and the stored one holds.
void ShowPopUpRoutine(std::vector<FilteredRule> rules, std::function<void(Answers)> done) {
  if (!PopUpIsThere()) {
    Trace::LogError(std::string("CMP: the pop-up ") + ZelkorCMPManager::CMP_POPUP_NAME +
                    " is missing, so the stored answer holds");
    return done({});
  }
  Run& run = S();
  // The rules move into Run because they are needed until the last pop-up has closed, long after
  // this call has returned.
  run.sequence = std::move(rules);
  run.next = 0;
  run.newAnswers.clear();
  run.sequenceDone = std::move(done);
  // Two frames, so that the loading screen is drawn beneath the first pop-up.
  engine::MainThread::Post([] { engine::MainThread::Post(AskWhenTheScreenIsFree); });
}

void AfterPopUpRoutine(const Answers& answers) {
  Run& run = S();
  for (const CMP_Response& answer : answers) {
    // A non-resident answer is stored with false and also kept in Run, where Finish will look for
    // it. With no new answers the loop does nothing and Finish applies what was stored.
    P().AddResponseToList(answer, !run.isNonResident);
    if (run.isNonResident) run.nonResidentResponse = answer;
  }
  Finish();
}

void ShowOne(FilteredRule rule) { ShowPopUpRoutine({std::move(rule)}, AfterPopUpRoutine); }

std::optional<FilteredRule> NonResidents_LookForNewRule() {
  return FirstMatch(RulesFor(false), RegionIsoCode());
}

/// Whether the non-resident answer stands; if not, the rule to ask.
std::optional<FilteredRule> NonResidents_CheckNonResidentResponse() {
  using enum RuleCheckResult;
  Run& run = S();
  // The aliases already judged. Meeting one again ends the loop with that answer, so two rules
  // that point at each other cannot hold up the start.
  std::set<std::string> checked;
  while (true) {
    // A reference into Run: what is assigned here is what Finish applies when this returns nothing
    // to ask.
    CMP_Response& answer = run.nonResidentResponse;
    checked.insert(answer.Alias);
    RuleCheck check = CheckRule(answer, false);
    switch (check.Result) {
      case RuleNotset:
        return NonResidents_LookForNewRule();
      case RuleNoLongerPresent:
      case RegionNoLongerPresentInRule: {
        // Must be read before the answer is cleared on the next line.
        const std::string search = SearchCode(answer);
        answer = {};
        CMP_Response found;
        if (!P().LookForResponseWithRegionApplied(search, RC().Rules, false, found)) {
          return NonResidents_LookForNewRule();
        }
        if (found.Response > 0 && !found.Alias.empty()) {
          answer = found;
          if (checked.contains(found.Alias)) return std::nullopt;
          continue;
        }
        // An entry without a chosen button is no answer, so it is dropped and the rules are
        // searched afresh.
        P().DeleteResponseFromList(found.Alias);
        return NonResidents_LookForNewRule();
      }
      case BetterRuleFound:
        answer = {};
        // The better rule has no stored answer to move to, so it is the one to ask.
        if (!P().IsReponseInList(check.Rule->Rule.Alias)) return check.Rule;
        answer = P().GetResponseFromList(check.Rule->Rule.Alias);
        if (checked.contains(answer.Alias)) return std::nullopt;
        continue;
      case ResponseRegionIsIncomplete:
        // The answer holds; storing the finer region keeps it from being found incomplete at the
        // next start.
        answer.UserRegion = RegionIsoCode();
        P().AddResponseToList(answer, false);
        return std::nullopt;
      case ResponseDoesNotApply:
        P().DeleteResponseFromList(answer.Alias);
        return NonResidents_LookForNewRule();
      case OK:
        return std::nullopt;
    }
  }
}

// The order is a resident rule to ask, then a real resident answer, then the non-resident rules.
void CheckForPopUpOrFinish(std::optional<FilteredRule> needsPopUp) {
  if (needsPopUp) return ShowOne(std::move(*needsPopUp));
  // The empty rule counts as set, but it says only that no resident rule applied, so the
  // non-resident rules are still tried.
  if (P().IsCurrentResponseSet() &&
      P().GetCurrentResponse().Alias != ZelkorCMPManager::CMP_EMPTY_RULE) {
    return Finish();
  }
  std::optional<FilteredRule> found = NonResidents_LookForNewRule();
  if (!found) return Finish();
  Run& run = S();
  // Must be set before anything is asked, since AfterPopUpRoutine and Finish choose by it where
  // the answer goes.
  run.isNonResident = true;
  if (!P().IsReponseInList(found->Rule.Alias)) return ShowOne(std::move(*found));
  run.nonResidentResponse = P().GetResponseFromList(found->Rule.Alias);
  if (auto again = NonResidents_CheckNonResidentResponse()) return ShowOne(std::move(*again));
  Finish();
}

/// Stores "not applicable" for every other resident rule still unanswered, then goes on.
void Residents_MarkAsNA(std::optional<FilteredRule> needsPopUp) {
  for (const CMP_Rule& rule : P().CheckIfRulesNotPresent(RulesFor(true))) {
    // This rule is about to get a real answer and must not be marked as not asked.
    if (needsPopUp && rule.Alias == needsPopUp->Rule.Alias) continue;
    // Response 0 is no lasting answer. If such an entry is later put in force, CheckRule gives
    // ResponseDoesNotApply, and it is deleted before new rules are looked for.
    P().AddResponseToList(CMP_Response::CreateResponse(rule, 0, "", RegionIsoCode(), false), false);
  }
  CheckForPopUpOrFinish(std::move(needsPopUp));
}

// Searches just the rules without an entry in the profile, which is why the callers delete a
// useless entry before they come here.
std::optional<FilteredRule> Residents_LookForNewRule(const std::string& code) {
  return FirstMatch(P().CheckIfRulesNotPresent(RulesFor(true)), code);
}

/// Checks the answer in force, moving to another stored answer while it no longer holds. Each
/// stored answer is checked at most once: one met again is applied as it stands, so that rules
/// that point at each other cannot keep the start going round.
void Residents_CheckCurrentRule() {
  using enum RuleCheckResult;
  const std::string code = RegionIsoCode();
  std::set<std::string> checked;
  // Searches by the player's present region; emptyCode is merely the place recorded with the empty
  // rule when nothing is found.
  const auto askNewOrMarkEmpty = [&code](const std::string& emptyCode) {
    if (auto found = Residents_LookForNewRule(code)) return Residents_MarkAsNA(std::move(found));
    P().SetResponseAsCurrent(
        {ZelkorCMPManager::CMP_EMPTY_RULE, 0, emptyCode, emptyCode, true, true});
    Residents_MarkAsNA(std::nullopt);
  };
  // Puts the answer in force; true if it is to be checked.
  const auto switchTo = [&checked](const CMP_Response& answer) {
    P().SetResponseAsCurrent(answer);
    if (!checked.contains(answer.Alias)) return true;
    Residents_MarkAsNA(std::nullopt);
    return false;
  };
  while (true) {
    // A copy, because the cases below clear or replace the answer in force while still using this
    // one.
    CMP_Response current = P().GetCurrentResponse();
    checked.insert(current.Alias);
    RuleCheck check = CheckRule(current, true);
    switch (check.Result) {
      case RuleNotset:
        return askNewOrMarkEmpty(code);
      case ResponseDoesNotApply:
        P().DeleteResponseFromList(current.Alias);
        return askNewOrMarkEmpty(code);
      case RuleNoLongerPresent:
      case RegionNoLongerPresentInRule: {
        // Read before the answer is cleared, and passed on below as the place for the empty rule
        // if no other answer turns up.
        const std::string search = SearchCode(current);
        P().ClearCurrentResponse();
        CMP_Response found;
        if (P().LookForResponseWithRegionApplied(search, RC().Rules, true, found)) {
          if (found.Response > 0 && !found.Alias.empty()) {
            if (switchTo(found)) continue;
            return;
          }
          P().DeleteResponseFromList(found.Alias);
        }
        return askNewOrMarkEmpty(search);
      }
      case BetterRuleFound:
        P().ClearCurrentResponse();
        if (P().IsReponseInList(check.Rule->Rule.Alias)) {
          if (switchTo(P().GetResponseFromList(check.Rule->Rule.Alias))) continue;
          return;
        }
        // Suppose the answer in force is for "US", was given in "US-CA", and a new rule names
        // "US-CA". CheckRule returns the new rule, the profile has no answer to it, and so it goes
        // on to be asked.
        return Residents_MarkAsNA(std::move(check.Rule));
      case ResponseRegionIsIncomplete:
        current.UserRegion = code;
        P().SetResponseAsCurrent(current);
        return Residents_MarkAsNA(std::nullopt);
      case OK:
        return Residents_MarkAsNA(std::nullopt);
    }
  }
}

// Turns the old yes or no into an answer to the GDPR rule. Without such a rule it returns with
// adapted still set, so a later start in the same run can try again.
void AdaptResponseNow() {
  const CMP_Rule* gdpr = nullptr;
  for (const CMP_Rule& rule : RC().Rules) {
    if (rule.Alias == ZelkorCMPManager::CMP_GDPR_ALIAS) gdpr = &rule;
  }
  if (!gdpr) return;
  const std::string code = RegionIsoCode();
  // Stays empty if none of the rule's codes contains the player's region.
  std::string applied;
  for (const std::string& ruleCode : gdpr->RegionCodes) {
    if (Contained(code, ruleCode)) applied = ruleCode;
  }
  P().SetResponseAsCurrent(
      {ZelkorCMPManager::CMP_GDPR_ALIAS, S().adaptedGDPRResponse, applied, code, true, false});
  S().adapted = false;
}

/// Offline, an EU player who has not answered is asked the EU's rule. True if the start goes on
/// there.
bool OfflineGDPRException() {
  const std::string gdpr = ZelkorCMPManager::CMP_GDPR_ALIAS;
  // Nothing to ask outside the EU, with an answer already in force, or without the rule.
  if (!IsEUUserAndroid() || P().IsCurrentResponseSet() || !RC().ContainsRule(gdpr)) return false;
  if (P().IsReponseInList(gdpr)) {
    const CMP_Response stored = P().GetResponseFromList(gdpr);
    // A chosen button is put in force, and returning false lets InitializeCMP apply it at once. An
    // entry with 0 is deleted and the question asked.
    if (stored.Response != 0) {
      P().SetResponseAsCurrent(stored);
      return false;
    }
    P().DeleteResponseFromList(gdpr);
  }
  // Does not go through AfterPopUpRoutine, because there is no region to record. "EU" is stored
  // for both codes until FixGDPR_EUResponse can replace it.
  ShowPopUpRoutine({{*RC().GetRule(gdpr), "EU"}}, [](const Answers& answers) {
    if (!answers.empty()) {
      P().SetResponseAsCurrent({answers[0].Alias, answers[0].Response, "EU", "EU", true, true});
    }
    // Also runs when the pop-up was missing; with no answer in force, the default actions are
    // applied.
    ApplyRule(P().GetCurrentResponse());
  });
  return true;
}

/// An answer given offline in the EU learns where it was given.
void FixGDPR_EUResponse() {
  // Dereferenced below without a test: call this only after ContainsRule has found the GDPR rule,
  // as InitializeCMP does.
  const CMP_Rule* gdpr = RC().GetRule(ZelkorCMPManager::CMP_GDPR_ALIAS);
  const std::string code = RegionIsoCode();
  for (CMP_Response& answer : P().Responses) {
    if (answer.Alias != ZelkorCMPManager::CMP_GDPR_ALIAS) continue;
    const std::optional<FilteredRule> match = FilterOneRule(*gdpr, code, false);
    // With no match the answer keeps its "EU".
    if (!match || match->RegionApplied.empty()) continue;
    // With the player now in "FR" and "FR" among the rule's codes, "EU" and "EU" become "FR" and
    // "FR". If the match itself came from the platform's EU flag, RegionApplied stays "EU".
    if (answer.UserRegion == "EU") answer.UserRegion = code;
    if (answer.RegionApplied == "EU") answer.RegionApplied = match->RegionApplied;
  }
}

void FixIncompleteResponses() {
  const std::string code = RegionIsoCode();
  if (!HasRegion(code)) return;
  for (CMP_Response& answer : P().Responses) {
    // An answer from "US" moves to "US-CA" for a player there. RegionApplied is left alone, since
    // the rule still applied by that code.
    if (!HasRegion(answer.UserRegion) && Contained(code, answer.UserRegion)) {
      answer.UserRegion = code;
    }
  }
}

// The stored answers are brought up to date first, because the check judges them by their
// UserRegion. Temporary ones go as soon as the region is known, which is as long as they were
// meant to hold.
void ManageRules() {
  FixIncompleteResponses();
  if (HasRegion(RegionIsoCode())) P().PurgeTemporalResponses(true);
  Residents_CheckCurrentRule();
}

void OnDemandClosed(const std::string& alias, int answer) {
  // The subscription is for one close, so it ends here.
  ZelkorCMP_PopUp::OnClosed.Remove(&OnDemandClosed);
  ZelkorCMPManager::CMP_Popups_Opened.push_back(alias);
  Run& run = S();
  const CMP_Response response =
      CMP_Response::CreateResponse(alias, answer, {}, run.onDemandRegion, RegionIsoCode(), true);
  // Stored as the answer in force, but ApplyRule is not called, so the actions already run in this
  // session stand.
  P().SetResponseAsCurrent(response);
  if (auto callback = std::exchange(run.onDemandCallback, {})) callback(response);
}

}  // namespace

void ZelkorCMPManager::InitializeCMP(std::function<void()> callback) {
  Run& run = S();
  run.rc = RemoteConfigManager::CMP_RCSettings();
  if (!run.rc) run.rc = std::make_shared<CMP_RCData>();
  run.InitCallback = std::move(callback);
  run.isNonResident = false;
  run.nonResidentResponse = {};
  run.Actions.clear();
  run.RulesApplied.clear();
  CMP_Popups_Opened.clear();

  // Comes before the checks, so the old answer is judged like a stored one and its question need
  // not be asked again.
  if (run.adapted) AdaptResponseNow();
  // Without a region no rule can be matched, so the stored answer is applied unchecked.
  if (RegionDataType() == RegionData::RegionDataType::Unknown) {
    if (OfflineGDPRException()) return;
    return ApplyRule(P().GetCurrentResponse());
  }
  if (RC().ContainsRule(CMP_GDPR_ALIAS)) FixGDPR_EUResponse();
  try {
    ManageRules();
  } catch (const std::exception& error) {
    Trace::LogError(std::string("CMP Failed when Managing Rules\n") + error.what());
    // A failure must not hold up the game, so the callback is called if it is still waiting. This
    // covers what runs before the first pop-up; the later frames are outside this try.
    if (auto ready = std::exchange(run.InitCallback, {})) ready();
  }
}

bool ZelkorCMPManager::IsOnDemandPopUpAvalaible() { return !S().RulesApplied.empty(); }

// Where there is nothing to ask, the callback gets an empty response at once, so the caller is not
// left waiting.
void ZelkorCMPManager::OnDemandRuleUpdate(const std::function<void(CMP_Response)>& callback) {
  Run& run = S();
  const CMP_Rule* rule = run.RulesApplied.empty() ? nullptr : RC().GetRule(run.RulesApplied[0]);
  const CMP_Response* stored = nullptr;
  if (rule) {
    for (const CMP_Response& answer : P().Responses) {
      if (answer.Alias == rule->Alias) stored = &answer;
    }
  }
  if (!rule || !stored || !PopUpIsThere()) {
    if (callback) callback({});
    return;
  }
  run.onDemandRegion = stored->RegionApplied;
  run.onDemandCallback = callback;
  // PopUpData() is not const and the settings are, so it is called on a copy.
  CMP_Rule asked = *rule;
  ZelkorCMP_PopUp::SetParameters(asked.PopUpData());
  // Removed first, so that asking twice before a close does not leave two subscriptions.
  ZelkorCMP_PopUp::OnClosed.Remove(&OnDemandClosed);
  ZelkorCMP_PopUp::OnClosed.Add(&OnDemandClosed);
  PopUp_Template::ShowAdvancedPopUp(CMP_POPUP_NAME);
}

// Only notes the old answer. The record is written by AdaptResponseNow at the next InitializeCMP,
// when the rules and the region are at hand.
void ZelkorCMPManager::AdaptFromOld() {
  const auto flow = GameFlow_Template::i();
  if (!flow || !flow->Profile) return;
  switch (flow->Profile->GDPRAnswer) {
    case GDPRAnswerEnum::AnswerYes:
      S().adapted = true;
      // Answers are button numbers: the old yes counts as button 1, the old no as button 2.
      S().adaptedGDPRResponse = 1;
      break;
    case GDPRAnswerEnum::AnswerNo:
      S().adapted = true;
      S().adaptedGDPRResponse = 2;
      break;
    case GDPRAnswerEnum::NoAnswer:
      break;
  }
}

CMP_Response ZelkorCMPManager::CurrentResponse() { return P().GetCurrentResponse(); }
bool ZelkorCMPManager::IsCurrentResponseSet() { return P().IsCurrentResponseSet(); }

// An answer in force decides by its alias, even against the platform; a player with the empty rule
// in force is therefore not an EU user here.
bool ZelkorCMPManager::IsEUUser() {
  if (P().IsCurrentResponseSet()) return P().GetCurrentResponse().Alias == CMP_GDPR_ALIAS;
  return IsEUUserAndroid();
}

bool ZelkorCMPManager::IsCCPAUser() {
  if (P().IsCurrentResponseSet()) return P().GetCurrentResponse().Alias == CMP_CCPA_ALIAS;
  // Needs the exact region: a player known only as "US" does not count.
  return RegionIsoCode() == CMP_CALIFORNIA_REGIONCODE;
}

}  // namespace game
