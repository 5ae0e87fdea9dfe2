#pragma once

#include <string>

#include "engine/records/Record.h"

namespace game {

/// The player's answer to one consent rule. One without an alias stands for none.
struct CMP_Response {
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

  void ListFields(engine::FieldList& list) {
    list("alias", Alias);
    list("response", Response);
    list("regionApplied", RegionApplied);
    list("userRegion", UserRegion);
    list("isPermanent", IsPermanent);
  }
};

}  // namespace game
