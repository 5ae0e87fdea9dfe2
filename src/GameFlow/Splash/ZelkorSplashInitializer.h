#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/Modules/ZelkorInitializer.h"
#include "ui/Localization/Language.h"

namespace game {

/// Plays the studio's clip when the remote key SPLASH asks for it. The module is required, so the
/// game leaves the splash only once the clip and its end animation are over.
class ZelkorSplashInitializer final : public ZelkorModule<ZelkorSplashInitializer> {
 public:
  static constexpr auto Name = "Zelkor Splash";
  static constexpr auto ScriptingSymbol = "Z_SPLASH";
  static constexpr bool isRequiredZelkor = true;
  /// The clip's resource name. It spells the game's name in English; the clip of another
  /// language, where there is one, is `ClipOf` that language.
  static constexpr auto kClip = "splash1";

  /// The name of the clip that spells the game's name in `language`, such as "splash1-es".
  static std::string ClipOf(Language language);
  /// That of the player's language where the assets have it, else the English one.
  static std::string ChosenClip();

  void Initialize(const ZelkorInitParameters& parameters) override {
    LoadZelkorSplash(parameters.Callback);
  }

  /// Calls `ready` once: at once when there is nothing to play, else when the splash has closed.
  static void LoadZelkorSplash(std::function<void()> ready);
};

}  // namespace game
