#pragma once

#include "Ads/Core/Ad_Video_Rewarded.h"

namespace game {

/// A rewarded unit that the test drives: it loads when told, and a shown ad ends as the test says.
class TestRewardedUnit final : public Ad_Video_Rewarded {
 public:
  TestRewardedUnit() = default;

  bool loaded = false;
  bool loading = false;
  int loads = 0;
  int shows = 0;

  std::string LastMediationClassName() const override { return ""; }
  LoadAdResponse LoadAd(bool) override {
    if (loaded) return LoadAdResponse::Loaded;
    ++loads;
    if (!loading) {
      loading = true;
      OnRewardedStartedLoading.Emit(*this);
    }
    return LoadAdResponse::Started;
  }
  void Show() override { ++shows; }

 protected:
  bool GetLoaded() override { return loaded; }
  void LoadTheAd(bool, std::function<void()>, std::function<void()>) override {}

 public:
  /// The load in progress ends, with an ad or without.
  void FinishLoad(bool withAd) {
    loading = false;
    loaded = withAd;
    OnRewardedStoppedLoading.Emit(*this);
  }
  /// The shown ad was watched to the end and closed.
  void Watch() {
    loaded = false;
    OnRewardedUserEarnedReward.Emit(*this, AdReward{"coins", 1}, AdInfo{});
    OnRewardedClosed.Emit(*this, AdInfo{});
  }
  /// The player closed the ad early.
  void CloseEarly() {
    loaded = false;
    OnRewardedClosed.Emit(*this, AdInfo{});
  }
  void FailToShow() { OnRewardedFailedToShow.Emit(*this, AdErrorInfo{}, AdInfo{}); }
};

}  // namespace game
