#pragma once

#include <string>
#include <utility>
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

  void SetNewRules(std::vector<CMP_Rule> rules) { Rules = std::move(rules); }
  bool ContainsRule(const std::string& alias) const { return GetRule(alias) != nullptr; }
  /// The first rule of that alias, or null.
  const CMP_Rule* GetRule(const std::string& alias) const {
    if (alias.empty()) return nullptr;
    for (const CMP_Rule& rule : Rules) {
      if (rule.Alias == alias) return &rule;
    }
    return nullptr;
  }
  CMP_Rule* GetRule(const std::string& alias) {
    return const_cast<CMP_Rule*>(std::as_const(*this).GetRule(alias));
  }

  void ListFields(engine::FieldList& list) {
    list("rules", Rules);
    list("default_actionList", Default_ActionList);
  }
};

}  // namespace game
