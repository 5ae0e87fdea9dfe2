#pragma once

namespace game {

/// The consent action that sets the do-not-sell flag and the audience network's limited data use.
class CMP_Action_MaxCCPAConsent {
 public:
  static inline bool IsCCPAActive = false;
  static inline bool IsCCPAConsent = false;

  /// Hands the limited-data-use options of the answer in force to the audience network, before
  /// the ad service starts.
  static void CheckMetaLDU();
};

}  // namespace game
