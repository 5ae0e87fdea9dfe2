#pragma once

#include <vector>

#include "Ads/CMP/CMP_Rule.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The consent rules.
struct CMP_RCData final : KeyedModel<CMP_RCData> {
  static constexpr auto RC_KEY = "CMP";

  /// Of two that fit equally well, the earlier applies.
  std::vector<CMP_Rule> Rules;
  /// For a player to whom none applies.
  std::vector<CMP_ActionData> Default_ActionList;

  void ListFields(engine::FieldList& list) {
    list("rules", Rules);
    list("default_actionList", Default_ActionList);
  }
};

}  // namespace game
