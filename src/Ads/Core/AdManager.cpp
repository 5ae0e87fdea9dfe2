// Placeholders until the pacing, the preload and the ad after the splash are built: no check
// passes, since the ad service has not started.
#include "Ads/Core/AdManager.h"

namespace game {
namespace {

AdManager::CheckResults NotInitialized(int checks) {
  AdManager::CheckResults results;
  results.Checks = checks;
  results.StepFailed = CheckFailedEnum::AdManagerNotInitialized;
  return results;
}

}  // namespace

AdManager::CheckResults AdManager::AdCheck_SetScene(const std::string& newScene, int Checks) {
  LAST_SCENE = CURRENT_SCENE;
  CURRENT_SCENE = newScene;
  return NotInitialized(Checks);
}
AdManager::CheckResults AdManager::AdCheck_SetScene(const std::string& newScene,
                                                    bool showAfterLoad) {
  return AdCheck_SetScene(newScene, showAfterLoad ? DefaultAdCheck : DontShowAdCheck);
}
AdManager::CheckResults AdManager::AdCheck_SetToLastScene(int Checks) {
  return AdCheck_SetScene(LAST_SCENE, Checks);
}
AdManager::CheckResults AdManager::AdCheck_PreCheck(const std::string&, int Checks) {
  return NotInitialized(Checks);
}
AdManager::CheckResults AdManager::AdCheck_ReCheck(int Checks) { return NotInitialized(Checks); }
AdManager::CheckResults AdManager::AdCheck_CustomCheck(const std::string&, const std::string&,
                                                       int Checks) {
  return NotInitialized(Checks);
}
void AdManager::AdCheck_ForceLastScene(const std::string& scene) { LAST_SCENE = scene; }
bool AdManager::IsInterstitialCheckKey(const std::string&) { return false; }
std::pair<int, int> AdManager::GetInterstitialCheckMin(const std::string&) { return {-1, -1}; }
std::shared_ptr<Ad_Video_Interstitial> AdManager::decideInterstitialInstance(bool) {
  return nullptr;
}

void AdManager::SetUp_AdsCheck() {}
void AdManager::UpdateAdDateTime() {}
void AdManager::SetUp_Preload() {}
void AdManager::InitializeDynamicAd(std::function<void()> FinalizeInitialization) {
  if (FinalizeInitialization) FinalizeInitialization();
}
bool AdManager::HasInitialDynamicAd() { return false; }
void AdManager::ShowInitialDynamicAd(std::function<void()> After) {
  if (After) After();
}

bool AdManager::No_Ads_Profile() const { return false; }
void AdManager::InfoToTheUser(const std::string&) {}
void AdManager::SendErrorToUser(Ads_Error_Code) {}

}  // namespace game
