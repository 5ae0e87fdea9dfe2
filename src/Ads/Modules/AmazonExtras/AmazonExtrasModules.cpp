/*
 * Connects header bidding to the ad units at start: one module loads the settings and sets up the
 * service, the others register a resolver that runs later for an ad of their format. Each first
 * checks that the module of its ad format is present, and reports ready whether or not it had work
 * to do, since the group waits for every report.
 */
#include "Ads/Modules/AmazonExtras/AmazonExtrasModules.h"

#include "Ads/Core/AdManager.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "Ads/Modules/AmazonExtras/AmazonExtrasRequesters.h"
#include "core/Trace.h"

namespace game {
namespace {

bool Present(const AdModuleInitParameters& parameters, const char* format) {
  return parameters.Context && parameters.Context->IsModulePresent(format);
}

void Ready(const AdModuleInitParameters& parameters) {
  if (parameters.Callback) parameters.Callback();
}

/// Calls back with the bidding settings, or with null if there are none; a module given no
/// loader finds none rather than never starting.
void LoadSettings(const AdModuleInitParameters& parameters,
                  std::function<void(std::shared_ptr<AdSettings_AmazonExtras>)> then) {
  if (!parameters.ScriptableObjectLoaderHelper) {
    then(nullptr);
    return;
  }
  parameters.ScriptableObjectLoaderHelper(
      AdSettings_AmazonExtras::pathFromResources,
      [then = std::move(then)](std::shared_ptr<engine::Settings> loaded) {
        // The cast gives null both for a failed load and for settings of another class, so `then`
        // has one case to handle.
        then(std::dynamic_pointer_cast<AdSettings_AmazonExtras>(loaded));
      });
}

}  // namespace

void AmazonExtrasModule::Initialize(AdModuleInitParameters parameters) {
  if (!Present(parameters, "Interstitial") && !Present(parameters, "Banner")) {
    Ready(parameters);
    return;
  }
  // The parameters are captured by value, because the loader may answer after Initialize has
  // returned.
  LoadSettings(parameters, [parameters](std::shared_ptr<AdSettings_AmazonExtras> settings) {
    AdSettings_AmazonExtras::Initialize(std::move(settings));
    if (parameters.ManagerInstance) parameters.ManagerInstance->AmazonSetUp();
    Ready(parameters);
  });
}

void AmazonExtrasBannerModule::Initialize(AdModuleInitParameters parameters) {
  if (!Present(parameters, "Banner")) {
    Ready(parameters);
    return;
  }
  // The settings are loaded here again instead of read from SettingsInstance: modules of a group
  // start side by side, so the core module's load may still be running.
  LoadSettings(parameters, [parameters](std::shared_ptr<AdSettings_AmazonExtras> settings) {
    if (settings) {
      AmazonExtrasBanner::GenerateSlotGroups(*settings);
    } else {
      Trace::LogError("Ads: Amazon: there is no AmazonConfig, so banners have no slot groups");
    }
    // The resolver is registered even without settings; its own lookup then decides whether a
    // banner asks for a bid.
    AdMediationExtraManager::AddExtraBannerCreate(&AmazonExtrasBanner::ResolveAmazonMediationExtra);
    Ready(parameters);
  });
}

void AmazonExtrasInterstitialModule::Initialize(AdModuleInitParameters parameters) {
  // Nothing is requested here. The resolver reads the settings only when an ad is resolved, so
  // this module need not wait for them.
  if (Present(parameters, "Interstitial")) {
    AdMediationExtraManager::AddExtraInterstitialCreate(
        &AmazonExtrasInterstitial::ResolveAmazonMediationExtra);
  }
  Ready(parameters);
}

void AmazonExtrasRewardedModule::Initialize(AdModuleInitParameters parameters) {
  if (Present(parameters, "Rewardeds")) {
    AdMediationExtraManager::AddExtraRewardedCreate(
        &AmazonExtrasRewarded::ResolveAmazonMediationExtra);
  }
  Ready(parameters);
}

}  // namespace game
