#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Ads/CMP/CMP_Response.h"

namespace game {

/// Consent to ads: at each start it asks the consent rules of the player's region, stores the
/// answers in the profile and applies the answer in force before any ad starts.
class ZelkorCMPManager {
 public:
  static constexpr auto CMP_EMPTY_RULE = "EmptyRule";
  static constexpr auto CMP_GDPR_ALIAS = "GDPR";
  static constexpr auto CMP_CCPA_ALIAS = "CCPA";
  static constexpr auto CMP_CALIFORNIA_REGIONCODE = "US-CA";
  static constexpr auto CMP_POPUP_NAME = "CMPPopUp";

  /// The alias of every consent pop-up closed in this run, in order.
  static inline std::vector<std::string> CMP_Popups_Opened;

  /// The consent start. `callback` is called exactly once, when it is over.
  static void InitializeCMP(std::function<void()> callback);
  static bool IsOnDemandPopUpAvalaible();
  /// Asks the rule in force again; the answer takes effect at the next start.
  static void OnDemandRuleUpdate(const std::function<void(CMP_Response)>& callback = {});
  /// Carries an answer stored by an old version into the consent records.
  static void AdaptFromOld();

  /// The profile's answer in force, or an empty one.
  static CMP_Response CurrentResponse();
  static bool IsCurrentResponseSet();
  static bool IsEUUser();
  static bool IsCCPAUser();
};

}  // namespace game
