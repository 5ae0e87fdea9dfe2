#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/records/Record.h"

namespace game {

struct CMP_Rule;

/// The player's answer to one consent rule. One without an alias stands for none.
struct CMP_Response {
  CMP_Response() = default;
  CMP_Response(std::string alias, int response, std::string regionApplied, std::string userRegion,
               bool isPermanent, bool isNew)
      : Alias(std::move(alias)),
        Response(response),
        RegionApplied(std::move(regionApplied)),
        UserRegion(std::move(userRegion)),
        IsPermanent(isPermanent),
        IsNew(isNew) {}

  /// The rule's.
  std::string Alias;
  /// The button that was chosen, from 1; 0 if the player was not asked.
  int Response = 0;
  /// The code by which the rule applied.
  std::string RegionApplied;
  std::string UserRegion;
  /// If not, it holds only until more than the player's country is known.
  bool IsPermanent = false;
  /// Given in this run, and so not stored.
  bool IsNew = false;

  std::string ID() const { return Alias + "|" + RegionApplied; }

  /// A new answer. It is temporary only when the player is known by country alone, the rule
  /// names regions of that country, and the player's country is not among the rule's codes.
  static CMP_Response CreateResponse(const std::string& alias, int answer,
                                     const std::vector<std::string>& ruleCodes,
                                     const std::string& regionApplied,
                                     const std::string& userRegion, bool forcePermanent);
  static CMP_Response CreateResponse(const CMP_Rule& rule, int answer,
                                     const std::string& regionApplied,
                                     const std::string& userRegion, bool forcePermanent);

  void ListFields(engine::FieldList& list) {
    list("alias", Alias);
    list("response", Response);
    list("regionApplied", RegionApplied);
    list("userRegion", UserRegion);
    list("isPermanent", IsPermanent);
  }
};

}  // namespace game
