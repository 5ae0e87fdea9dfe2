#pragma once

#include <string>
#include <vector>

#include "Ads/CMP/CMP_Action.h"

namespace game {

/// Sets the ad service's has-user-consent flag.
class CMP_Action_MaxGDPRConsent final : public CMP_Action {
 public:
  static constexpr auto TYPE = "MaxGDPRConsent";
  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return true; }

 protected:
  void doAction() override;
};

/// Marks the player as a child, for the ad service's age-restricted flag.
class CMP_Action_SetTagForChildDirectedTreatment_COPPA final : public CMP_Action {
 public:
  static constexpr auto TYPE = "setTagForChildDirectedTreatment";
  static inline bool isChildTreatmentActive = false;
  static inline bool value = false;
  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return true; }

 protected:
  void doAction() override;
};

/// Marks the player as under the age of consent, for the same flag.
class CMP_Action_SetTagForUnderAgeOfConsent_GDPR final : public CMP_Action {
 public:
  static constexpr auto TYPE = "setTagForUnderAgeOfConsent";
  static inline bool isUnderAgeOfConsentActive = false;
  static inline bool value = false;
  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return true; }

 protected:
  void doAction() override;
};

/// Stands for the ad service's own consent, which needs nothing done here.
class CMP_Action_MediationConsent final : public CMP_Action {
 public:
  static constexpr auto TYPE = "mediationConsent";
  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return true; }

 protected:
  void doAction() override {}
};

/// Sends the analytics event named by parameter 1.
class CMP_Action_TrowAnalytic final : public CMP_Action {
 public:
  static constexpr auto TYPE = "analytic";
  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return false; }

 protected:
  void doAction() override;
};

/// Names the ad types (parameter 3, "1,2,3,4,5" by default) that extras may be added to.
class CMP_Action_AddExtras final : public CMP_Action {
 public:
  static constexpr auto TYPE = "addExtra";
  static constexpr auto defaultValidAdTypes = "1,2,3,4,5";

  CMP_Action_AddExtras(CMP_ActionData data, CMP_Response response);
  bool Repeatable() const override { return true; }
  const std::vector<int>& GetAdValidAdTypes() const { return validAdTypes; }

 protected:
  void doAction() override {}

 private:
  std::vector<int> validAdTypes;
};

}  // namespace game
