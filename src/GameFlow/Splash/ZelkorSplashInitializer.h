#pragma once

#include <array>
#include <functional>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// Plays the studio's clip when the remote key SPLASH asks for it. The module is required, so the
/// game leaves the splash only once the clip and its end animation are over.
class ZelkorSplashInitializer final : public ZelkorModule<ZelkorSplashInitializer> {
 public:
  static constexpr auto Name = "Zelkor Splash";
  static constexpr auto ScriptingSymbol = "Z_SPLASH";
  static constexpr bool isRequiredZelkor = true;
  /// The clip's resource name.
  static constexpr auto kClip = "splash1";

  void Initialize(const ZelkorInitParameters& parameters) override {
    LoadZelkorSplash(parameters.Callback);
  }

  /// Calls `ready` once: at once when there is nothing to play, else when the splash has closed.
  static void LoadZelkorSplash(std::function<void()> ready);
};

}  // namespace game
