#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Ads/Core/InterstitialCheckTypes.h"
#include "core/GEvent.h"
#include "core/Time/DateTime.h"

namespace game {

/// Fired once by every interstitial check, with what each step that ran found.
struct GEvent_Ads_AdOnIntCheck : GEvent<GEvent_Ads_AdOnIntCheck> {
  /// The point left, "_" and the point entered, even when another key decided.
  std::string Key;
  /// The caller's flags.
  std::optional<int> Checks;
  /// Empty when the step did not run.
  std::optional<game::CheckPointResult> CheckPointResult;
  std::optional<bool> NoAdsStatus;
  /// Empty when no unit was asked to load.
  std::optional<game::CheckTimeResult> CheckTimeResult;
  std::string Status;
  bool Check = false;
  bool Shown = false;
};

// Part of the ad area's vocabulary; nothing fires or hears them yet.

struct GEvent_Ads_SceneChanged : GEvent<GEvent_Ads_SceneChanged> {
  std::string sceneName;
};

struct GEvent_Ads_AfterSplash : GEvent<GEvent_Ads_AfterSplash> {};

struct GEvent_Ad_CoroutineLoader : GEvent<GEvent_Ad_CoroutineLoader> {};

struct GEvent_Ad_WaitFor : GEvent<GEvent_Ad_WaitFor> {
  bool nextFrame = false;
  std::function<void(DateTime)> act;
  float time = 0;
  DateTime StartedAt;
};

}  // namespace game
