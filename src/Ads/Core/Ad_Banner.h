#pragma once

#include <atomic>

#include "Ads/Core/Ad_Video.h"

namespace game {

/// One banner unit. It never asks for a load: the ad service loads and refreshes the banner that
/// it creates once the banner's extras have finished.
class Ad_Banner : public Ad_Video {
 public:
  void Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                  ChangeThreadAction changeThreadAction) override;
  void Show() override;
  void Hide();
  std::string LastMediationClassName() const override;
  Ad_Type GetAdType() const override { return Ad_Type::Banner; }

  bool Shown() const;
  /// In screen pixels.
  float Banner_Height() const;
  float Banner_Width() const;
  /// From 0, top left, to 8, bottom right.
  int BannerPosition() const;

  engine::Signal<Ad_Banner&, const AdInfo&> OnBannerLoaded;
  engine::Signal<Ad_Banner&, const AdErrorInfo&> OnBannerFailedToLoaded;
  engine::Signal<Ad_Banner&, const AdInfo&> OnBannerCollapse;
  engine::Signal<Ad_Banner&, const AdInfo&> OnBannerExpanded;
  engine::Signal<Ad_Banner&, const AdInfo&> OnBannerPaidEvent;
  engine::Signal<Ad_Banner&, const AdInfo&> OnBannerClickedEvent;
  engine::Signal<Ad_Banner&> OnBannerHideCalled;
  engine::Signal<Ad_Banner&> OnBannerShowCalled;

 protected:
  /// The ad service has reported a loaded banner at least once.
  bool GetLoaded() override;
  void LoadTheAd(bool playAfter, std::function<void()> Loaded,
                 std::function<void()> FailedToLoad) override;
  bool Initialized() const override;

 private:
  /// Runs once the banner's extras have finished.
  void CreateBanner();

  // The service's callbacks.
  void LoadedRelay(const std::string& adUnitId, const AdInfo& info);
  void FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error);
  void ClickedRelay(const std::string& adUnitId, const AdInfo& info);
  void PaidRelay(const std::string& adUnitId, const AdInfo& info);
  void ExpandedRelay(const std::string& adUnitId, const AdInfo& info);
  void CollapsedRelay(const std::string& adUnitId, const AdInfo& info);

  /// The banner has been created: the start is complete.
  std::atomic<bool> firstInit{false};
  int bannerPosition_ = 7;
  BannerType BannerSize = BannerType::PortraitAdaptative;
  AdSize CustomAdSize{-1, 50};
  bool _Banner_Shown = false;
  /// The service has reported a loaded banner at least once; never cleared.
  bool fristLoad = false;
  std::string lasMediation;
};

/// What hears a banner unit's events.
using AdBannerHandler = engine::Signal<Ad_Banner&, const AdInfo&>::Callback;
using AdBannerHandler_Simple = engine::Signal<Ad_Banner&>::Callback;
using AdBannerHandler_FailedToLoad = engine::Signal<Ad_Banner&, const AdErrorInfo&>::Callback;

}  // namespace game
