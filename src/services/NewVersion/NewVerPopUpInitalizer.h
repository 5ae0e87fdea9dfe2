#pragma once

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Ready once the what's-new pop-up, if this start asked for it, has been closed.
class NewVerPopUpInitalizer final : public ZelkorModule<NewVerPopUpInitalizer> {
 public:
  static constexpr auto Name = "NewVerPopUp";
  static constexpr bool isRequiredZelkor = true;
  static constexpr auto ScriptingSymbol = "Z_NVP";
  static constexpr std::array Dependencies{"PopUps", "GameFlow: Data Load"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
