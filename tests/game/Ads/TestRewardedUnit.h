#pragma once

#include "Ads/Core/Ad_Video_Rewarded.h"
#include "game/Ads/Core/TestFullScreenUnits.h"

namespace game {

/// A rewarded unit that the test drives: it loads when told, and a shown ad ends as the test says.
class TestRewardedUnit final : public TestFullScreenUnit<Ad_Video_Rewarded> {
 public:
  bool loading = false;

  /// A load that starts tells so once, until it finishes.
  LoadAdResponse LoadAd(bool playAfter) override {
    const LoadAdResponse response = TestFullScreenUnit::LoadAd(playAfter);
    if (response == LoadAdResponse::Started && !loading) {
      loading = true;
      OnRewardedStartedLoading.Emit(*this);
    }
    return response;
  }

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
