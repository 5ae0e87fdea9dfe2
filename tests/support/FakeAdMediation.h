#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdMediation.h"

namespace support {

/// An ad service that does only what a test tells it: it writes down every call, counts an ad as
/// ready only once the test says so, and answers through the callbacks only when the test raises
/// them. Put it in place with platform::AdMediation::Replace<FakeAdMediation>().
class FakeAdMediation final : public platform::AdMediation {
 public:
  using Format = platform::AdMediation::Format;

  struct Shown {
    Format format;
    std::string adUnitId;
    std::string placement;
  };

  // What the game has asked for.
  std::optional<std::vector<std::string>> initializedWith;
  std::vector<std::pair<Format, std::string>> loads;
  std::vector<Shown> shows;
  std::map<std::string, BannerPosition> banners;
  std::map<std::string, std::string> bannerPlacements;
  std::set<std::string> bannersShown;
  std::optional<bool> hasUserConsent;
  std::optional<bool> doNotSell;
  std::optional<bool> ageRestricted;
  std::map<std::pair<std::string, std::string>, std::any> localExtras;
  float bannerHeight = 50;

  /// Whether an ad of this unit is ready to show; a show uses it up.
  void SetReady(Format format, const std::string& adUnitId, bool ready = true) {
    if (ready) {
      ready_.insert({format, adUnitId});
    } else {
      ready_.erase({format, adUnitId});
    }
  }
  /// Ready for the next `looks` questions only, as an ad that expires while the game looks at it.
  void SetReadyFor(Format format, const std::string& adUnitId, int looks) {
    SetReady(format, adUnitId);
    looksLeft_[{format, adUnitId}] = looks;
  }
  /// Answers the start-up call.
  void FinishInitialize() {
    initialized_ = true;
    OnSdkInitialized.Emit(Configuration{"DE"});
  }
  int LoadsOf(Format format, const std::string& adUnitId) const {
    int count = 0;
    for (const auto& [f, id] : loads) count += f == format && id == adUnitId;
    return count;
  }
  AdInfo InfoFor(const std::string& adUnitId, std::string network = "TestNetwork") const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.networkName = std::move(network);
    return info;
  }

  void Initialize(std::vector<std::string> adUnitIds) override {
    initializedWith = std::move(adUnitIds);
  }
  bool IsInitialized() const override { return initialized_; }
  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
  void SetDoNotSell(bool value) override { doNotSell = value; }
  void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted = restricted; }
  void SetLocalExtraParameter(Format, const std::string& adUnitId, const std::string& key,
                              std::any value) override {
    localExtras[{adUnitId, key}] = std::move(value);
  }
  bool IsReady(Format format, const std::string& adUnitId) override {
    const bool ready = ready_.contains({format, adUnitId});
    const auto left = looksLeft_.find({format, adUnitId});
    if (left != looksLeft_.end() && --left->second <= 0) {
      looksLeft_.erase(left);
      ready_.erase({format, adUnitId});
    }
    return ready;
  }
  void Load(Format format, const std::string& adUnitId) override {
    loads.emplace_back(format, adUnitId);
  }
  void Show(Format format, const std::string& adUnitId, const std::string& placement,
            const std::string&) override {
    shows.push_back({format, adUnitId, placement});
    ready_.erase({format, adUnitId});
  }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override {
    banners[adUnitId] = position;
  }
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override {
    bannerPlacements[adUnitId] = placement;
  }
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void ShowBanner(const std::string& adUnitId) override { bannersShown.insert(adUnitId); }
  void HideBanner(const std::string& adUnitId) override { bannersShown.erase(adUnitId); }
  float AdaptiveBannerHeight(float) override { return bannerHeight; }
  std::string MediationName() const override { return "TestMediation"; }

 private:
  std::set<std::pair<Format, std::string>> ready_;
  std::map<std::pair<Format, std::string>, int> looksLeft_;
  bool initialized_ = false;
};

}  // namespace support
