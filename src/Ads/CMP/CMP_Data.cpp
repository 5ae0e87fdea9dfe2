/*
 * Holds the logic of the consent records: comparing actions, creating answers, choosing a rule's
 * actions and keeping the profile's answers. CreateResponse decides whether an answer is
 * permanent, and PurgeTemporalResponses later drops those that are not.
 * FillAndFilterRulesWithResponses copies stored answers into rules, from which GetActionData picks
 * the list of the chosen button. The answer in force is an index into the stored list, so removals
 * go through RemoveWhere, which keeps the two in step.
 */
#include <algorithm>
#include <functional>

#include "Ads/CMP/CMPUtils.h"
#include "Ads/CMP/CMP_ActionData.h"
#include "Ads/CMP/CMP_ProfileData.h"
#include "Ads/CMP/CMP_Response.h"
#include "Ads/CMP/CMP_Rule.h"
#include "core/Trace.h"

namespace game {

bool CMP_ActionData::operator==(const CMP_ActionData& other) const {
  return ActionType == other.ActionType && Parameter1 == other.Parameter1 &&
         Parameter2 == other.Parameter2 && Parameter3 == other.Parameter3 &&
         Parameter4 == other.Parameter4 && Parameter5 == other.Parameter5 &&
         Parameter6 == other.Parameter6 && Parameter7 == other.Parameter7;
}

std::size_t CMP_ActionData::Hash() const {
  // Covers the same fields as operator==, so that equal records hash alike; a field added to one
  // has to be added to the other.
  std::size_t hash = 17;
  for (const std::string* text : {&ActionType, &Parameter1, &Parameter2, &Parameter3, &Parameter4,
                                  &Parameter5, &Parameter6, &Parameter7}) {
    hash = hash * 31 + std::hash<std::string>{}(*text);
  }
  return hash;
}

CMP_Response CMP_Response::CreateResponse(const std::string& alias, int answer,
                                          const std::vector<std::string>& ruleCodes,
                                          const std::string& regionApplied,
                                          const std::string& userRegion, bool forcePermanent) {
  // Permanent at once if forced, if the rule names no codes, or if it lists the user's exact code.
  bool permanent = forcePermanent || ruleCodes.empty() ||
                   std::ranges::find(ruleCodes, userRegion) != ruleCodes.end();
  if (!permanent) {
    try {
      // A user code with a region leaves nothing more to learn, so "US-CA" under a rule for "US"
      // is permanent.
      permanent = CMPUtils::DoesCodeHasRegion(userRegion);
    } catch (const RegionFormatError& error) {
      Trace::LogError(std::string("CMP: ") + error.what());
      // An unreadable user code, such as "-CA", makes the answer permanent, so the purge does not
      // drop it.
      permanent = true;
    }
  }
  if (!permanent) {
    // Only a country, or nothing, is known here. User "US" with rule code "US-CA" stays temporary,
    // as the region is still open; user "FR" with rule code "EU" is permanent, as no code begins
    // with "FR". An empty user code is a prefix of every code, so its answer is temporary.
    permanent = std::ranges::none_of(
        ruleCodes, [&](const std::string& code) { return code.starts_with(userRegion); });
  }
  return {alias, answer, regionApplied, userRegion, permanent, true};
}

CMP_Response CMP_Response::CreateResponse(const CMP_Rule& rule, int answer,
                                          const std::string& regionApplied,
                                          const std::string& userRegion, bool forcePermanent) {
  return CreateResponse(rule.Alias, answer, rule.RegionCodes, regionApplied, userRegion,
                        forcePermanent);
}

std::optional<CMP_PopUpParameters> CMP_Rule::PopUpData() {
  if (!popUpData) return std::nullopt;
  // The alias is written into the stored parameters before they are returned, so this method
  // cannot be const.
  popUpData->SetAlias(Alias);
  return popUpData;
}

bool CMP_Rule::IsRegionCodePresent(const std::string& code) const {
  return std::ranges::find(RegionCodes, code) != RegionCodes.end();
}

bool CMP_Rule::RuleNeedsRegionComplete() const {
  return std::ranges::any_of(RegionCodes, [](const std::string& code) {
    try {
      return CMPUtils::DoesCodeHasRegion(code);
    } catch (const RegionFormatError&) {
      // A malformed code counts as having no region, and the codes after it are still examined.
      return false;
    }
  });
}

const std::vector<CMP_ActionData>* CMP_Rule::GetActionData() const {
  // The answer must carry this rule's alias. The test for empty keeps an unanswered rule with an
  // empty alias from matching.
  if (Response.Alias.empty() || Response.Alias != Alias) return nullptr;
  // The answer is a button number; any other value gives null, while a button without actions
  // gives a pointer to an empty list. The pointer leads into this rule and must not outlive it.
  switch (Response.Response) {
    case 1:
      return &Button1_ActionList;
    case 2:
      return &Button2_ActionList;
    case 3:
      return &Button3_ActionList;
    default:
      return nullptr;
  }
}

int CMP_ProfileData::IndexOf(const std::string& alias) const {
  const auto found = std::ranges::find(Responses, alias, &CMP_Response::Alias);
  return found == Responses.end() ? -1 : static_cast<int>(found - Responses.begin());
}

CMP_Response CMP_ProfileData::GetCurrentResponse() const {
  // The index is recorded apart from the list and could disagree with it, so one out of range
  // reads as no answer.
  if (currentResponseIndex < 0 || currentResponseIndex >= static_cast<int>(Responses.size())) {
    return {};
  }
  return Responses[currentResponseIndex];
}

bool CMP_ProfileData::SetResponseAsCurrent(const CMP_Response& response) {
  const int index = IndexOf(response.Alias);
  if (index >= 0) {
    // Overwritten in place, so the other answers keep their positions.
    Responses[index] = response;
    currentResponseIndex = index;
    return false;
  }
  Responses.push_back(response);
  currentResponseIndex = static_cast<int>(Responses.size()) - 1;
  return true;
}

void CMP_ProfileData::AddResponseToList(const CMP_Response& response, bool isCurrent) {
  int index = IndexOf(response.Alias);
  if (index >= 0) {
    Responses[index] = response;
  } else {
    Responses.push_back(response);
    index = static_cast<int>(Responses.size()) - 1;
  }
  // With isCurrent false the index stays as it was, but if the replaced answer is the one in
  // force, GetCurrentResponse returns the new content.
  if (isCurrent) currentResponseIndex = index;
}

bool CMP_ProfileData::IsReponseInList(const std::string& alias) const {
  return IndexOf(alias) >= 0;
}

CMP_Response CMP_ProfileData::GetResponseFromList(const std::string& alias) const {
  const int index = IndexOf(alias);
  return index < 0 ? CMP_Response{} : Responses[index];
}

template <class Drop>
void CMP_ProfileData::RemoveWhere(Drop drop) {
  // Runs from the end, so that an erase never moves an answer still to be checked.
  for (int i = static_cast<int>(Responses.size()) - 1; i >= 0; --i) {
    if (!drop(Responses[i])) continue;
    Responses.erase(Responses.begin() + i);
    // Dropping the answer in force leaves none in force, and dropping an earlier one moves the
    // index down. With index 2, removing position 0 makes it 1, and removing position 3 changes
    // nothing.
    if (currentResponseIndex == i) {
      currentResponseIndex = -1;
    } else if (currentResponseIndex > i) {
      --currentResponseIndex;
    }
  }
}

void CMP_ProfileData::DeleteResponseFromList(const std::string& alias) {
  RemoveWhere([&](const CMP_Response& response) { return response.Alias == alias; });
}

void CMP_ProfileData::PurgeTemporalResponses(bool) {
  RemoveWhere([](const CMP_Response& response) { return !response.IsPermanent; });
}

std::vector<CMP_Rule> CMP_ProfileData::CheckIfRulesNotPresent(
    const std::vector<CMP_Rule>& rules) const {
  std::vector<CMP_Rule> missing;
  for (const CMP_Rule& rule : rules) {
    if (rule.IsOk() && !IsReponseInList(rule.Alias)) missing.push_back(rule);
  }
  return missing;
}

bool CMP_ProfileData::LookForResponseWithRegionApplied(const std::string& regionCode,
                                                       const std::vector<CMP_Rule>& allRules,
                                                       bool isResident,
                                                       CMP_Response& response) const {
  // The order of storage decides, not the closeness of the match: if the answer of a "US" rule is
  // stored before that of a "US-CA" rule, a player in "US-CA" gets the "US" one.
  for (const CMP_Response& stored : Responses) {
    const CMP_Rule* rule = nullptr;
    for (const CMP_Rule& candidate : allRules) {
      if (candidate.Alias == stored.Alias && candidate.IsForResidents == isResident) {
        rule = &candidate;
      }
    }
    // An answer whose rule is absent from the list or of the other kind is passed over, but stays
    // in the profile.
    if (!rule) continue;
    for (const std::string& code : rule->RegionCodes) {
      try {
        if (!CMPUtils::IsRegionContainedInAnotherRegion(regionCode, code)) continue;
      } catch (const RegionFormatError& error) {
        Trace::LogError(std::string("CMP: ") + error.what());
        continue;
      }
      response = stored;
      return true;
    }
  }
  // Cleared so that a value the caller had there before cannot pass for a match.
  response = {};
  return false;
}

std::vector<CMP_Rule> CMP_ProfileData::FillAndFilterRulesWithResponses(
    const std::vector<CMP_Rule>& rules) const {
  std::vector<CMP_Rule> answered;
  for (const CMP_Rule& rule : rules) {
    if (!rule.IsOk() || !IsReponseInList(rule.Alias)) continue;
    answered.push_back(rule);
    // The answer goes into the copy, so the rules passed in stay unchanged.
    answered.back().Response = GetResponseFromList(rule.Alias);
  }
  return answered;
}

}  // namespace game
