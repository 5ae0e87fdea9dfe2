#pragma once

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The ad that may greet a player who comes back to the game.
struct AppMaximizedRC final : KeyedModel<AppMaximizedRC> {
  static constexpr auto RC_KEY = "APP_MAXIMIZED_AD_2";

  int isAppMaximizedAdActive = 1;
  int isAppMaximizedAppOpen = 1;
  /// The least and the most seconds that the player waits for it.
  float appMaximizedMinLoadTime = 1;
  float appMaximizedMaxLoadTime = 4;
  int keepAnAdAlwaysLoaded = 0;
  int ifFailOnceOnlyShowWhenLoaded = 1;

  bool IsAppMaximizedAdActive() const { return isAppMaximizedAdActive > 0; }
  /// If not, it is an interstitial.
  bool IsAppMaximizedAppOpen() const { return isAppMaximizedAppOpen > 0; }
  bool KeepAnAdAlwaysLoaded() const { return keepAnAdAlwaysLoaded > 0; }
  bool IfFailOnceOnlyShowWhenLoaded() const { return ifFailOnceOnlyShowWhenLoaded > 0; }

  void ListFields(engine::FieldList& list) {
    list("isAppMaximizedAdActive", isAppMaximizedAdActive);
    list("isAppMaximizedAppOpen", isAppMaximizedAppOpen);
    list("appMaximizedMinLoadTime", appMaximizedMinLoadTime);
    list("appMaximizedMaxLoadTime", appMaximizedMaxLoadTime);
    list("keepAnAdAlwaysLoaded", keepAnAdAlwaysLoaded);
    list("ifFailOnceOnlyShowWhenLoaded", ifFailOnceOnlyShowWhenLoaded);
  }
};

}  // namespace game
