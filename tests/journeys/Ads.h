#pragma once

#include <string>
#include <vector>

#include "driver/Player.h"
#include "platform/AdMediation.h"

namespace journeys {

/// Whether a full-screen ad has the screen.
bool AdIsUp(driver::Player& player);

/// Runs frames until a full-screen ad has the screen; fails if none comes within `seconds`.
void AwaitAd(driver::Player& player, double seconds = 10);

/// Waits for the ad's close button, which a rewarded ad holds back for a while, taps it, and
/// fails unless the ad has gone.
void CloseAd(driver::Player& player);

/// Finds every word of the level being played, and taps on from the win pop-up.
void WinTheLevel(driver::Player& player);

/// The ad service of the desktop, with a note of each privacy flag set and of the start-up call,
/// in the order in which the game made them: "consent true", "do not sell false", "start".
class NotedAdMediation final : public platform::AdMediation {
 public:
  NotedAdMediation();

  std::vector<std::string> calls;

  void Initialize(std::vector<std::string> adUnitIds) override;
  bool IsInitialized() const override { return inner_->IsInitialized(); }
  void SetHasUserConsent(bool consent) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetIsAgeRestrictedUser(bool restricted) override;
  void SetLocalExtraParameter(Format format, const std::string& adUnitId, const std::string& key,
                              std::any value) override {
    inner_->SetLocalExtraParameter(format, adUnitId, key, std::move(value));
  }
  bool IsReady(Format format, const std::string& adUnitId) override {
    return inner_->IsReady(format, adUnitId);
  }
  void Load(Format format, const std::string& adUnitId) override { inner_->Load(format, adUnitId); }
  void Show(Format format, const std::string& adUnitId, const std::string& placement,
            const std::string& customData) override {
    inner_->Show(format, adUnitId, placement, customData);
  }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override {
    inner_->CreateBanner(adUnitId, position);
  }
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override {
    inner_->SetBannerPlacement(adUnitId, placement);
  }
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override {
    inner_->SetBannerBackgroundColor(adUnitId, color);
  }
  void ShowBanner(const std::string& adUnitId) override { inner_->ShowBanner(adUnitId); }
  void HideBanner(const std::string& adUnitId) override { inner_->HideBanner(adUnitId); }
  float AdaptiveBannerHeight(float width) override { return inner_->AdaptiveBannerHeight(width); }
  std::string MediationName() const override { return inner_->MediationName(); }

 private:
  std::unique_ptr<platform::AdMediation> inner_ = MakeNative();
};

}  // namespace journeys
