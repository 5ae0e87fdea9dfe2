#pragma once

#include "Ads/Core/Ad_Video.h"

namespace game {

/// One rewarded unit. Asked to show an ad that is not ready, it loads one and shows it then. It
/// grants nothing itself: the listeners of OnRewardedUserEarnedReward pay.
class Ad_Video_Rewarded : public Ad_Video {
 public:
  void Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                  ChangeThreadAction changeThreadAction) override;
  void Show() override;
  std::string LastMediationClassName() const override;
  Ad_Type GetAdType() const override { return Ad_Type::Rewarded; }

  /// Raises OnRewardedStartedLoading on the main thread, later.
  void RewardedStartedLoading();
  /// Raises OnRewardedStoppedLoading at once, on the calling thread.
  void RewardedStoppedLoading();

  engine::Signal<Ad_Video_Rewarded&> OnRewardedStartedLoading;
  /// Loaded or failed.
  engine::Signal<Ad_Video_Rewarded&> OnRewardedStoppedLoading;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedLoaded;
  engine::Signal<Ad_Video_Rewarded&, const AdErrorInfo&> OnRewardedFailedToLoad;
  /// Nothing was granted, and no close follows.
  engine::Signal<Ad_Video_Rewarded&, const AdErrorInfo&, const AdInfo&> OnRewardedFailedToShow;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedOpening;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedAdRevenuePaidEvent;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedClosed;
  engine::Signal<Ad_Video_Rewarded&, const AdReward&, const AdInfo&> OnRewardedUserEarnedReward;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedPaidEvent;

 protected:
  bool GetLoaded() override;
  void LoadTheAd(bool playAfter, std::function<void()> Loaded,
                 std::function<void()> FailedToLoad) override;
  bool Initialized() const override;
};

}  // namespace game
