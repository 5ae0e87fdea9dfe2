#pragma once

#include <atomic>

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
  /// The service has reported the revenue of an ad, as has OnRewardedPaidEvent.
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedAdRevenuePaidEvent;
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedClosed;
  engine::Signal<Ad_Video_Rewarded&, const AdReward&, const AdInfo&> OnRewardedUserEarnedReward;
  /// The service has reported the revenue of an ad. A click is no payment, and raises nothing.
  engine::Signal<Ad_Video_Rewarded&, const AdInfo&> OnRewardedPaidEvent;

 protected:
  bool GetLoaded() override;
  void LoadTheAd(bool playAfter, std::function<void()> Loaded,
                 std::function<void()> FailedToLoad) override;
  bool Initialized() const override;
  bool showing() const override;
  void showing(bool value) override;

 private:
  void AfterExtras();

  // The service's callbacks.
  void LoadedOneTime(const std::string& adUnitId, const AdInfo& info);
  void FailedOneTime(const std::string& adUnitId, const AdErrorInfo& error);
  void LoadedRelay(const std::string& adUnitId, const AdInfo& info);
  void FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error);
  void OpeningRelay(const std::string& adUnitId, const AdInfo& info);
  void RevenueRelay(const std::string& adUnitId, const AdInfo& info);
  void ClosedRelay(const std::string& adUnitId, const AdInfo& info);
  void FailedToShowRelay(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
  void EarnedRelay(const std::string& adUnitId, const AdReward& reward, const AdInfo& info);
  /// " with mediation: " and the last network, when there is one.
  std::string WithMediation() const;

  /// The start is complete: the mediation extras have finished.
  std::atomic<bool> firstInit{false};
  PendingLoad pendingLoad_;
  std::string lastMediation;
};

/// What hears a rewarded unit's events.
using AdRewardedHandler = engine::Signal<Ad_Video_Rewarded&, const AdInfo&>::Callback;
using AdRewardedHandler_Simple = engine::Signal<Ad_Video_Rewarded&>::Callback;
using AdRewardedHandler_EarnedReward =
    engine::Signal<Ad_Video_Rewarded&, const AdReward&, const AdInfo&>::Callback;
using AdRewardedHandler_FailedToLoad =
    engine::Signal<Ad_Video_Rewarded&, const AdErrorInfo&>::Callback;
using AdRewardedHandler_FailedToShow =
    engine::Signal<Ad_Video_Rewarded&, const AdErrorInfo&, const AdInfo&>::Callback;

}  // namespace game
