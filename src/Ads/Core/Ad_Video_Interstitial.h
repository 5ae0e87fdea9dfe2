#pragma once

#include <atomic>

#include "Ads/Core/Ad_Video.h"

namespace game {

/// One interstitial unit. Its closed event comes once per show.
class Ad_Video_Interstitial : public Ad_Video {
 public:
  void Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                  ChangeThreadAction changeThreadAction) override;
  /// Without a ready ad it loads one instead, and shows nothing for this call.
  void Show() override;
  std::string LastMediationClassName() const override;
  Ad_Type GetAdType() const override { return Ad_Type::Interstitial; }

  /// The app is back from a pause: an ad of this unit still flagged as showing has closed.
  void AppUnpaused();

  engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialLoaded;
  engine::Signal<Ad_Video_Interstitial&, const AdErrorInfo&> OnInterstitialFailedToLoad;
  engine::Signal<Ad_Video_Interstitial&, const AdErrorInfo&, const AdInfo&>
      OnInterstitialFailedToShow;
  /// Raised by nothing.
  engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialOpening;
  engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialClosed;
  engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialPaidEvent;
  engine::Signal<Ad_Video_Interstitial&, const AdInfo&> OnInterstitialClickedEvent;

 protected:
  bool GetLoaded() override;
  void LoadTheAd(bool playAfter, std::function<void()> Loaded,
                 std::function<void()> FailedToLoad) override;
  bool Initialized() const override;
  bool showing() const override;
  void showing(bool value) override;

 private:
  void AfterExtras();
  /// Bound to the displayed callback (the service's thread) and called by AppUnpaused (the main
  /// thread); whichever comes first for a show raises the close.
  void Closed(const std::string& adUnitId, const AdInfo& info);

  // The service's callbacks.
  void LoadedOneTime(const std::string& adUnitId, const AdInfo& info);
  void FailedOneTime(const std::string& adUnitId, const AdErrorInfo& error);
  void LoadedRelay(const std::string& adUnitId, const AdInfo& info);
  void FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error);
  void FailedToShowRelay(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
  void ClickedRelay(const std::string& adUnitId, const AdInfo& info);
  void PaidRelay(const std::string& adUnitId, const AdInfo& info);

  /// The start is complete: the mediation extras have finished.
  std::atomic<bool> firstInit{false};
  PendingLoad pendingLoad_;
  /// The close of the current show has been raised.
  std::atomic<bool> closed_event_launched{false};
  std::string lastMediation;
};

/// What hears an interstitial unit's events.
using AdInterstitialHandler = engine::Signal<Ad_Video_Interstitial&, const AdInfo&>::Callback;
using AdInterstitialHandler_FailedToLoad =
    engine::Signal<Ad_Video_Interstitial&, const AdErrorInfo&>::Callback;
using AdInterstitialHandler_FailedToShow =
    engine::Signal<Ad_Video_Interstitial&, const AdErrorInfo&, const AdInfo&>::Callback;

}  // namespace game
