#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "engine/base/Signal.h"

namespace game {

/// What a unit answers when asked to load.
enum class LoadAdResponse { Loaded, NotInialziedError, Showing, Started };

/// What the ad service granted, as it says it.
struct AdReward {
  std::string Label;
  int Amount = 0;
};

/// What the ad service says of the ad that it showed.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string NetworkName;
};

/// One rewarded video unit of the ad manager. Its notices arrive on the main thread. Until the ad
/// manager starts there is no unit; a unit that has not started loads nothing.
class Ad_Video_Rewarded : public engine::Tracked {
 public:
  virtual ~Ad_Video_Rewarded() = default;

  /// Loaded if it holds an ad, NotInialziedError before its start, Showing while one shows;
  /// otherwise a load starts, showing the ad once loaded with `PlayAfterLoad`.
  virtual LoadAdResponse LoadAd(bool /*PlayAfterLoad*/) {
    return LoadAdResponse::NotInialziedError;
  }
  virtual bool isLoaded() const { return false; }
  /// Shows the loaded ad; with none, loads one and shows it then.
  virtual void Show() {}

  engine::Signal<Ad_Video_Rewarded&> OnRewardedStartedLoading;
  /// Loaded or failed.
  engine::Signal<Ad_Video_Rewarded&> OnRewardedStoppedLoading;
  /// Granting the reward to the player is the listener's job.
  engine::Signal<Ad_Video_Rewarded&, const AdReward&, const AdInfo&> OnRewardedUserEarnedReward;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedClosed;
  /// The loaded ad could not be shown; nothing was granted, and no close follows.
  engine::Signal<Ad_Video_Rewarded&> OnRewardedFailedToShow;
};

}  // namespace game
