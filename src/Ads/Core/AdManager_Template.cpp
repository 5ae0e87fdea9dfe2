// Placeholders until the ad manager is built: no manager, no units, so every facade answers as
// for a missing unit.
#include "Ads/Core/AdManager_Template.h"

#include <map>

#include "Ads/Core/AdManager.h"
#include "core/Trace.h"

namespace game {
namespace {

std::map<std::string, std::shared_ptr<Ad_Video_Rewarded>>& Rewardeds() {
  static std::map<std::string, std::shared_ptr<Ad_Video_Rewarded>> units;
  return units;
}

}  // namespace

AdManager* AdManager_Template::instance() { return nullptr; }
bool AdManager_Template::NoAds() { return false; }
void AdManager_Template::SendInfoToUser(const std::string&) {}
void AdManager_Template::SendErrortoUser(Ads_Error_Code) {}
void AdManager_Template::FireTimersReset() { AdTimersShouldReset.Emit(); }
void AdManager_Template::Enqueue(std::function<void()> action) { action(); }
void AdManager_Template::Enqueue(std::function<engine::Task()>) {}
void AdManager_Template::Initialize(
    std::shared_ptr<engine::Settings>, std::shared_ptr<engine::Settings>, std::function<void()>,
    std::function<void(std::string, ZelkorInitParameters::SettingsCallback)>) {}

void AdManager_Template::SetUp_AppOpen(std::shared_ptr<AdSettings_AppOpen>) {}
void AdManager_Template::SetUp_Banner(std::shared_ptr<AdSettings_Banner>) {}
void AdManager_Template::SetUp_Interstitials(std::shared_ptr<AdSettings_Interstitial>) {}
void AdManager_Template::SetUp_Rewardeds(std::shared_ptr<AdSettings_Rewarded>) {}
std::shared_ptr<Ad_Video_AppOpen> AdManager_Template::GetAppOpen(const std::string&) {
  return nullptr;
}
std::shared_ptr<Ad_Banner> AdManager_Template::GetBanner(const std::string&) { return nullptr; }
std::shared_ptr<Ad_Video_Interstitial> AdManager_Template::GetInterstitial(const std::string&) {
  return nullptr;
}

std::shared_ptr<Ad_Video_Rewarded> AdManager_Template::GetRewarded(const std::string& alias) {
  if (Rewardeds().empty()) {
    Trace::LogError("Ads: ERROR NO REWARDED DICTIONARY");
    return nullptr;
  }
  const auto unit = Rewardeds().find(alias);
  if (unit == Rewardeds().end()) {
    Trace::LogError("Ads: ERROR Alias is not on rewarded dictionary");
    return nullptr;
  }
  return unit->second;
}

std::shared_ptr<Ad_Video_Rewarded> AdManager_Template::GetDefaultRewarded() { return nullptr; }

void AdManager_Template::RegisterRewarded(const std::string& alias,
                                          std::shared_ptr<Ad_Video_Rewarded> unit) {
  Rewardeds()[alias] = std::move(unit);
}

LoadAdResponse AdManager_Template::AppOpen_LoadAd(bool) { return LoadAdResponse::Error; }
bool AdManager_Template::AppOpen_isLoaded() { return false; }
void AdManager_Template::AppOpen_Show() {}
LoadAdResponse AdManager_Template::Interstitial_LoadAd(bool) { return LoadAdResponse::Error; }
bool AdManager_Template::Interstitial_isLoaded() { return false; }
void AdManager_Template::Interstitial_Show() {}
LoadAdResponse AdManager_Template::Rewarded_LoadAd(bool) { return LoadAdResponse::Error; }
bool AdManager_Template::Rewarded_isLoaded() { return false; }
void AdManager_Template::Rewarded_Show() {}

void AdManager_Template::Banner_Show(bool) {}
void AdManager_Template::Banner_Hide() {}
bool AdManager_Template::Banner_Shown() { return false; }
float AdManager_Template::Banner_Height() { return 90; }
float AdManager_Template::Banner_Width() { return 0; }
LoadAdResponse AdManager_Template::Banner_LoadAd(bool) { return LoadAdResponse::Error; }
bool AdManager_Template::Banner_isLoaded() { return false; }

engine::Task AdManager_Template::waitFor(float, std::function<void()>) { co_return; }

}  // namespace game
