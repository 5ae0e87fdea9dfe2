#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Ads/CMP/CMP_ActionData.h"
#include "Ads/CMP/CMP_PopUpParameters.h"
#include "Ads/CMP/CMP_Response.h"

namespace game {

/// One body of privacy law: where it applies, what to ask, and what follows from each answer.
struct CMP_Rule {
  std::string Alias;
  /// Countries, as "US", or regions, as "US-CA".
  std::vector<std::string> RegionCodes;
  std::optional<CMP_PopUpParameters> popUpData;
  std::vector<CMP_ActionData> Button1_ActionList, Button2_ActionList, Button3_ActionList;
  bool IsForResidents = true;
  /// The answer with which the rule is being applied. Not stored.
  CMP_Response Response;

  /// The pop-up's data, carrying the rule's alias; none if the rule has none.
  std::optional<CMP_PopUpParameters> PopUpData();
  bool IsOk() const { return !Alias.empty() && popUpData.has_value(); }
  bool IsRegionCodePresent(const std::string& code) const;
  /// Some code names a region of a country.
  bool RuleNeedsRegionComplete() const;
  /// The actions of the button of the run-time answer; none if the answer is not to this rule.
  const std::vector<CMP_ActionData>* GetActionData() const;

  void ListFields(engine::FieldList& list) {
    list("alias", Alias);
    list("regionCodes", RegionCodes);
    list("popUpData", popUpData);
    list("button1_actionList", Button1_ActionList);
    list("button2_actionList", Button2_ActionList);
    list("button3_actionList", Button3_ActionList);
    list("isForResidents", IsForResidents);
  }
};

}  // namespace game
