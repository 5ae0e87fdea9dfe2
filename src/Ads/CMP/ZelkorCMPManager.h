#pragma once

#include <functional>

#include "Ads/CMP/CMP_Response.h"

namespace game {

/// Consent to ads. Until its module exists no rule is applied, so there is nothing to ask again.
class ZelkorCMPManager {
 public:
  static bool IsOnDemandPopUpAvalaible() { return false; }
  static void OnDemandRuleUpdate(const std::function<void(CMP_Response)>& /*callback*/ = {}) {}
  /// Carries an answer stored by an old version into the consent records, which do not exist yet.
  static void AdaptFromOld() {}
};

}  // namespace game
