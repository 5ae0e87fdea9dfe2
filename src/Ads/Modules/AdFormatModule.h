#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModuleOf.h"
#include "core/Trace.h"

namespace game {

/// An ad format's module: it answers the ad unit ids of the format's settings before the ad service
/// starts, and once it has, has the manager make the format's units. Besides what AdModuleOf
/// asks, the module gives its settings, where it keeps them, their units and its set-up:
///
///     using Settings = AdSettings_Interstitial;  // with static pathFromResources
///     static inline std::shared_ptr<Settings> intSettings;
///     static std::shared_ptr<Settings>& Stored() { return intSettings; }
///     static const auto& Configs(const Settings& s) { return s.InterstitialConfigs; }
///     static void SetUp(AdManager& manager, std::shared_ptr<Settings> settings);
///
/// Without its settings the format has no units: the module logs that, answers no ids and still
/// reports ready, so that the game goes on without the format.
template <class Module>
class AdFormatModule : public AdModuleOf<Module> {
 public:
  void GetAdUnitID(AdModuleInitParametersPreInit parameters) override {
    if (!parameters.ScriptableObjectLoaderHelper) return;
    Load(parameters.ScriptableObjectLoaderHelper, [callback = parameters.Callback] {
      if (!callback) return;
      std::vector<std::string> ids;
      if (const auto& settings = Module::Stored()) {
        for (const auto& config : Module::Configs(*settings))
          ids.push_back(config.AdUnitID_Android);
      }
      callback(std::move(ids));
    });
  }

  void Initialize(AdModuleInitParameters parameters) override {
    const auto setUp = [parameters] {
      if (Module::Stored() && parameters.ManagerInstance) {
        Module::SetUp(*parameters.ManagerInstance, Module::Stored());
      }
      if (parameters.Callback) parameters.Callback();
    };
    if (Module::Stored()) return setUp();
    if (!parameters.ScriptableObjectLoaderHelper) return;
    Load(parameters.ScriptableObjectLoaderHelper, setUp);
  }

 private:
  /// Keeps the settings, when there are any, and then runs `then`.
  template <class Then>
  static void Load(const AdSettingsLoader& loader, Then then) {
    using Settings = typename Module::Settings;
    loader(Settings::pathFromResources, [then](std::shared_ptr<engine::Settings> loaded) {
      if (!Module::Stored()) Module::Stored() = std::dynamic_pointer_cast<Settings>(loaded);
      if (!Module::Stored()) {
        Trace::LogError(std::string("Ads: the settings \"") + Settings::pathFromResources +
                        (loaded ? "\" are of another class" : "\" are missing") + "; no " +
                        Module::Name + " ads");
      }
      then();
    });
  }
};

}  // namespace game
