#pragma once

#include <atomic>

#include "Ads/Core/Ad_Video.h"

namespace game {

/// One app-open unit. Asked to show before its ad is ready, it shows it when a pending load
/// completes.
class Ad_Video_AppOpen : public Ad_Video {
 public:
  void Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                  ChangeThreadAction changeThreadAction) override;
  void Show() override;
  std::string LastMediationClassName() const override;
  Ad_Type GetAdType() const override { return Ad_Type::AppOpenAd; }

  engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenClosed;
  engine::Signal<Ad_Video_AppOpen&, const AdErrorInfo&, const AdInfo&> OnAppOpenFailedToOpen;
  engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenOpening;
  engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenClickedEvent;
  engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenPaidEvent;
  engine::Signal<Ad_Video_AppOpen&, const AdInfo&> OnAppOpenLoaded;
  engine::Signal<Ad_Video_AppOpen&, const AdErrorInfo&> OnAppOpenFailedToLoad;

 protected:
  bool GetLoaded() override;
  void LoadTheAd(bool playAfter, std::function<void()> Loaded,
                 std::function<void()> FailedToLoad) override;

 private:
  // The service's callbacks.
  void LoadedOneTime(const std::string& adUnitId, const AdInfo& info);
  void FailedOneTime(const std::string& adUnitId, const AdErrorInfo& error);
  void OpeningRelay(const std::string& adUnitId, const AdInfo& info);
  void ClosedRelay(const std::string& adUnitId, const AdInfo& info);
  void FailedToOpenRelay(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
  void ClickedRelay(const std::string& adUnitId, const AdInfo& info);
  void PaidRelay(const std::string& adUnitId, const AdInfo& info);
  void FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error);
  void LoadedRelay(const std::string& adUnitId, const AdInfo& info);
  void ShowNow();

  PendingLoad pendingLoad_;
  /// Show the ad when the pending load completes.
  std::atomic<bool> playAfterloadLocal{false};
  /// Never changes: the unit does not tell its ads' networks.
  std::string lastMediation;
};

/// What hears an app-open unit's events.
using AdAppOpenHandler = engine::Signal<Ad_Video_AppOpen&, const AdInfo&>::Callback;
using AdAppOpenHandler_FailedToLoad =
    engine::Signal<Ad_Video_AppOpen&, const AdErrorInfo&>::Callback;
using AdAppOpenHandler_FailedToShow =
    engine::Signal<Ad_Video_AppOpen&, const AdErrorInfo&, const AdInfo&>::Callback;

}  // namespace game
