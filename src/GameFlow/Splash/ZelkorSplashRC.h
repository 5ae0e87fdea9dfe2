#pragma once

#include <string>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// No video, the video, or the video with a button to the studio's other games.
enum class ZelkorSplashModeEnum { none, Splash, SplashNMoreGames };

enum class ZelkorSplashEndAnimation { none, Melding, Fade };

struct ZelkorSplashEndAnimationConfig {
  ZelkorSplashEndAnimation Animation = ZelkorSplashEndAnimation::Fade;
  /// In seconds.
  float Time = 1;

  void ListFields(engine::FieldList& list) {
    list("animationType", Animation);
    list("time", Time);
  }
};

/// How the button fades in, in seconds.
struct ZelkorSplashStartMoreGamesAnimConfig {
  float Delay = 1;
  float Time = 1;

  void ListFields(engine::FieldList& list) {
    list("delay", Delay);
    list("time", Time);
  }
};

/// The studio's splash.
struct ZelkorSplashRC final : KeyedModel<ZelkorSplashRC> {
  static constexpr auto RC_KEY = "SPLASH";

  ZelkorSplashModeEnum SplashMode = ZelkorSplashModeEnum::none;
  ZelkorSplashEndAnimationConfig SplashEndAnimation;
  ZelkorSplashStartMoreGamesAnimConfig StartMoreGamesAnim{.Delay = 4, .Time = 0.25f};
  /// The button tries the second if the first opens nothing.
  std::string PlayStoreLink = "https://store.example.com/developer?id=example";
  std::string PlayStoreBackUpLink = "market://search?q=pub:example";

  void ListFields(engine::FieldList& list) {
    list("splashMode", SplashMode);
    list("endSplashAnim", SplashEndAnimation);
    list("startMoreGamesAnim", StartMoreGamesAnim);
    list("playStoreLink", PlayStoreLink);
    list("playStoreBackUpLink", PlayStoreBackUpLink);
  }
};

}  // namespace game
