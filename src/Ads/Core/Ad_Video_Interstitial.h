#pragma once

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
};

}  // namespace game
