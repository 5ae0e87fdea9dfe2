#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "ui/Toasts/Toast.h"

namespace game {

/// Ready at once: the phone shows the messages, and the settings follow in their own time.
class ToastInitializer final : public ZelkorModule<ToastInitializer> {
 public:
  static constexpr auto Name = "Toast";
  static constexpr auto ScriptingSymbol = "Z_TST";

  void Initialize(const ZelkorInitParameters& parameters) override {
    Toast::Initialize();
    parameters.Callback();
  }
};

}  // namespace game
