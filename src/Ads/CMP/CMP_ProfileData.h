#pragma once

#include <string>
#include <vector>

#include "Ads/CMP/CMP_Response.h"
#include "Ads/CMP/CMP_Rule.h"

namespace game {

/// The consent answers that the profile keeps, at most one for each rule's alias. Searches go by
/// exact alias, from the first answer to the last.
struct CMP_ProfileData {
  std::vector<CMP_Response> Responses;
  /// Which of them is in force; -1 if none is.
  int currentResponseIndex = -1;

  bool IsCurrentResponseSet() const { return currentResponseIndex >= 0; }
  /// The answer in force, or an empty one.
  CMP_Response GetCurrentResponse() const;
  void ClearCurrentResponse() { currentResponseIndex = -1; }
  /// Replaces the answer of its alias, or adds it, and puts it in force. True if it was added.
  bool SetResponseAsCurrent(const CMP_Response& response);
  void AddResponseToList(const CMP_Response& response, bool isCurrent);
  bool IsReponseInList(const std::string& alias) const;
  /// The first answer of the alias, or an empty one.
  CMP_Response GetResponseFromList(const std::string& alias) const;
  void DeleteResponseFromList(const std::string& alias);
  /// Drops the answers that held only until the player's region was known.
  void PurgeTemporalResponses(bool residents);
  /// The rules, in order, that can be asked and have no answer yet.
  std::vector<CMP_Rule> CheckIfRulesNotPresent(const std::vector<CMP_Rule>& rules) const;
  /// The first stored answer whose rule (the last in `allRules` of its alias and kind) has a code
  /// in which `regionCode` lies. A code that cannot be read counts as no match.
  bool LookForResponseWithRegionApplied(const std::string& regionCode,
                                        const std::vector<CMP_Rule>& allRules, bool isResident,
                                        CMP_Response& response) const;
  /// The rules that can be asked and have an answer, each carrying it.
  std::vector<CMP_Rule> FillAndFilterRulesWithResponses(const std::vector<CMP_Rule>& rules) const;

  void ListFields(engine::FieldList& list) {
    list("responses", Responses);
    list("currentResponseIndex", currentResponseIndex);
  }

 private:
  int IndexOf(const std::string& alias) const;
  template <class Drop>
  void RemoveWhere(Drop drop);
};

}  // namespace game
