#pragma once

#include <functional>
#include <vector>

namespace game {

class Ad_Video;

/// The hooks that must run for an ad unit between its start and its first load (for a banner:
/// the banner's creation, which loads it), such as asking for a header bid. The banner,
/// interstitial and rewarded units run their format's hooks as the last step of their start.
class AdMediationExtraManager {
 public:
  /// Does its work for the unit and then calls the finishing function exactly once, before it
  /// returns or later, on any thread.
  using ExtraDelegate = std::function<void(Ad_Video& ad, std::function<void()> finished)>;

  /// Appends a hook; one registered twice runs twice.
  static void AddExtraBannerCreate(ExtraDelegate hook);
  static void AddExtraInterstitialCreate(ExtraDelegate hook);
  static void AddExtraRewardedCreate(ExtraDelegate hook);

  /// Calls every hook of the format in order, without waiting for any, and runs `continuation`
  /// once each has called its finishing function: at once, inside the call, when there is none;
  /// otherwise on the thread of the last to finish. There is no time limit.
  static void CallBannerCreateExtras(Ad_Video& ad, std::function<void()> continuation);
  static void CallInterstitialCreateExtras(Ad_Video& ad, std::function<void()> continuation);
  static void CallRewardedCreateExtras(Ad_Video& ad, std::function<void()> continuation);

 private:
  static void Run(const std::vector<ExtraDelegate>& hooks, Ad_Video& ad,
                  std::function<void()> continuation);

  static inline std::vector<ExtraDelegate> BannerCreateList;
  static inline std::vector<ExtraDelegate> InterstitialCreateList;
  static inline std::vector<ExtraDelegate> RewardedCreateList;
};

}  // namespace game
