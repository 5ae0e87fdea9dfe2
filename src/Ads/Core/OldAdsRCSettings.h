#pragma once

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The ad that may follow the splash.
struct OldAdsRCSettings final : KeyedModel<OldAdsRCSettings> {
  static constexpr auto RC_KEY = "ADS_2";

  /// How many seconds the game waits for it.
  float InitialInterstitialTimeout = 8;
  int isInitialDynamicAdAppOpen = 0;

  /// If not, it is an interstitial.
  bool IsInitialDynamicAdAppOpen() const { return isInitialDynamicAdAppOpen > 0; }

  void ListFields(engine::FieldList& list) {
    list("initialInterstitialTimeout", InitialInterstitialTimeout);
    list("isInitialDynamicAdAppOpen", isInitialDynamicAdAppOpen);
  }
};

}  // namespace game
