#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Ready when the models are settled. Without its two settings assets it never is.
class RemoteConfigInitializer final : public ZelkorModule<RemoteConfigInitializer> {
 public:
  static constexpr auto Name = "Remote Config";
  static constexpr auto ScriptingSymbol = "Z_RC";
  static constexpr std::array Dependencies{"Firebase"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
