#pragma once

#include "Ads/Core/Ad_Video_AppOpen.h"
#include "Ads/Core/Ad_Video_Interstitial.h"

namespace game {

/// A full-screen unit that the test drives: it is loaded when the test says, counts the loads and
/// shows asked of it, and raises its own events only when the test calls them.
template <class Base>
class TestFullScreenUnit : public Base {
 public:
  bool loaded = false;
  int loads = 0;
  int shows = 0;

  std::string LastMediationClassName() const override { return ""; }
  LoadAdResponse LoadAd(bool) override {
    if (loaded) return LoadAdResponse::Loaded;
    ++loads;
    return LoadAdResponse::Started;
  }
  void Show() override { ++shows; }

 protected:
  bool GetLoaded() override { return loaded; }
  void LoadTheAd(bool, std::function<void()>, std::function<void()>) override {}
};

class TestInterstitialUnit final : public TestFullScreenUnit<Ad_Video_Interstitial> {
 public:
  void Load() {
    loaded = true;
    OnInterstitialLoaded.Emit(*this, AdInfo{});
  }
  void FailToLoad() { OnInterstitialFailedToLoad.Emit(*this, AdErrorInfo{}); }
  void FailToShow() { OnInterstitialFailedToShow.Emit(*this, AdErrorInfo{}, AdInfo{}); }
  void Close() {
    loaded = false;
    OnInterstitialClosed.Emit(*this, AdInfo{});
  }
  /// No handler of anyone is left on the unit.
  bool Unheard() const {
    return OnInterstitialLoaded.Empty() && OnInterstitialFailedToLoad.Empty() &&
           OnInterstitialFailedToShow.Empty() && OnInterstitialClosed.Empty();
  }
};

class TestAppOpenUnit final : public TestFullScreenUnit<Ad_Video_AppOpen> {
 public:
  void Load() {
    loaded = true;
    OnAppOpenLoaded.Emit(*this, AdInfo{});
  }
  void FailToShow() { OnAppOpenFailedToOpen.Emit(*this, AdErrorInfo{}, AdInfo{}); }
  void Close() {
    loaded = false;
    OnAppOpenClosed.Emit(*this, AdInfo{});
  }
  bool Unheard() const {
    return OnAppOpenLoaded.Empty() && OnAppOpenFailedToLoad.Empty() &&
           OnAppOpenFailedToOpen.Empty() && OnAppOpenClosed.Empty();
  }
};

}  // namespace game
