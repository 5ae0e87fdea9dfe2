/*
 * Starts the pop-up service as one module of the start-up sequence, handing it the sequence's
 * callback.
 */
#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

class PopUpInitializer final : public ZelkorModule<PopUpInitializer> {
 public:
  static constexpr auto Name = "PopUps";
  static constexpr auto ScriptingSymbol = "Z_POP";
  static constexpr bool isRequiredZelkor = true;
  // Pop-up texts are translated through Localization when a window is filled.
  static constexpr std::array Dependencies{"Localization"};

  void Initialize(const ZelkorInitParameters& parameters) override {
    PopUp_Template::Initialize(parameters.Callback);
  }
};

}  // namespace game
