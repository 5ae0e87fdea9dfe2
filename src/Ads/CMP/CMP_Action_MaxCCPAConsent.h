#pragma once

#include <string>
#include <vector>

#include "Ads/CMP/CMP_Action.h"

namespace game {

/// Sets the do-not-sell flag, and keeps the audience network's limited-data-use options for the
/// ad start.
class CMP_Action_MaxCCPAConsent final : public CMP_Action {
 public:
  static constexpr auto TYPE = "MaxCCPAConsent";

  /// One region's data-use option, written as "US-CA{LDU,1,1000}".
  struct MetaLDUOptions {
    static constexpr auto METALDU_HEADER = "META_LDU:";
    static constexpr auto METALDU_ITEMS_SEPARATOR = "|";
    static constexpr auto METALDU_ITEMS_HEADER_SEPARATOR = "{";
    static constexpr auto METALDU_ITEMS_FINISHER = "}";
    static constexpr auto METALDU_PARAMETERS_SEPARATOR = ",";

    std::string Region;
    std::string ParameterString;
    int Country = 0;
    int State = 0;

    bool operator==(const MetaLDUOptions&) const = default;

    /// Such as "META_LDU:US-CA{LDU,1,1000}|US-CO{LDU,1,1001}". Pieces that cannot be read are
    /// skipped.
    static std::vector<MetaLDUOptions> FromString(const std::string& text);
  };

  static inline bool IsCCPAActive = false;
  static inline bool IsCCPAConsent = false;
  static inline std::vector<MetaLDUOptions> LDUOptions;

  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return true; }

  /// Hands the limited-data-use options of the answer in force to the audience network, before
  /// the ad service starts.
  static void CheckMetaLDU();
  /// The limit that the law of the answer's region asks for.
  static void ManualMetaLDU();
  void SetConsent(bool consent);

 protected:
  void doAction() override;
};

}  // namespace game
