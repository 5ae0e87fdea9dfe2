#pragma once

#include "Ads/CMP/CMP_Action.h"

namespace game {

/// Switches ads off for the rest of the run.
class CMP_Action_NoAds final : public CMP_Action {
 public:
  static constexpr auto TYPE = "noads";
  /// Holds for the rest of the run, and is never saved.
  static inline bool NoAds = false;

  using CMP_Action::CMP_Action;
  bool Repeatable() const override { return false; }

 protected:
  void doAction() override { NoAds = true; }
};

}  // namespace game
