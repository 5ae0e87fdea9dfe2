#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/CMP/CMP_Action.h"
#include "Ads/CMP/CMP_Rule.h"

namespace game {

/// Makes consent actions from their records.
class CMP_ActionManager {
 public:
  using Actions = std::vector<std::shared_ptr<CMP_Action>>;

  /// Null for an empty or unknown type, which is logged.
  static std::shared_ptr<CMP_Action> GetActionObject(const CMP_ActionData& data,
                                                     const CMP_Response& response);
  /// The actions of the records, in order, without repeats.
  static Actions GetActionObjects(const std::vector<CMP_ActionData>& data,
                                  const CMP_Response& response);
  /// The actions of each rule's run-time answer, without repeats across the rules; returns the
  /// aliases of the rules that had an action list.
  static std::vector<std::string> GetActionObjects(const std::vector<CMP_Rule>& rules,
                                                   Actions& allActions);
};

}  // namespace game
