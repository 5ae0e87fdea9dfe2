/*
 * Binds the general configuration manager to this game's model classes. The base class decides
 * when to fetch, build and apply; it calls back into Deserialize_RCModel for each text, and the
 * results land in the profile that the getters read. The getters are static and need no manager
 * instance, so they also answer before the first fetch, with whatever the profile then holds.
 */
#pragma once

#include "services/RemoteConfig/RemoteConfigManager_Template.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"

namespace game {

/// Knows the game's keys. Each getter answers a shared_ptr, never null, to the model now in force;
/// include that model's own header to use it.
class RemoteConfigManager final : public RemoteConfigManager_Template {
 public:
  // The return type is a plain auto, so each getter hands out its own shared_ptr and not a
  // reference into the profile. A caller that keeps it goes on reading that same model even after
  // Initialize has put a new profile in place, so ask again after OnUpdated.
  static auto GamePlaySettings() { return Profile_RCSettings().RC_GamePlaySettings; }
  static auto ExperienceSettings() { return Profile_RCSettings().RC_ExperienceSettings; }
  static auto DifficultySettings() { return Profile_RCSettings().RC_DifficultySettings; }
  static auto RouletteData() { return Profile_RCSettings().RC_RouletteData; }
  static auto Progression() { return Profile_RCSettings().RC_Progression; }
  static auto DailyGift() { return Profile_RCSettings().RC_DailyGift; }
  static auto Multiplayer() { return Profile_RCSettings().RC_Multiplayer; }
  static auto Tournament() { return Profile_RCSettings().RC_Tournament; }
  static auto GameModes_Difficulty() { return Profile_RCSettings().RC_GameModesDifficulty; }
  static auto GeneratorConfig() { return Profile_RCSettings().RC_GeneratorData; }
  static auto Interstitial_Checks() { return Profile_RCSettings().RC_IntsChecks; }
  static auto Notifications() { return Profile_RCSettings().RC_Nots; }
  static auto GameFlow_Settings() { return Profile_RCSettings().RC_GameFlow; }
  static auto Analytics_Session_Settings() { return Profile_RCSettings().RC_AnalSession; }
  static auto Ads_Settings() { return Profile_RCSettings().RC_Ads; }
  static auto DiffLegacyConfig() { return Profile_RCSettings().RC_DiffLegacyConfig; }
  static auto DiffLegacyDataSi() { return Profile_RCSettings().RC_DiffLegacyDataSi; }
  static auto DiffLegacyDataNo() { return Profile_RCSettings().RC_DiffLegacyDataNo; }
  static auto DiffLegacyDataCancel() { return Profile_RCSettings().RC_DiffLegacyDataCancel; }
  static auto Splash() { return Profile_RCSettings().RC_Splash; }
  static auto TimeSystem_RCSettings() { return Profile_RCSettings().RC_TimeRegionData; }
  static auto CMP_RCSettings() { return Profile_RCSettings().RC_CMP_RCSettings; }
  static auto LocalizationRCSettings() { return Profile_RCSettings().RC_LocalizationRCSettings; }
  static auto AppMaximizedAd() { return Profile_RCSettings().RC_AppMaximizedAdSettings; }
  static auto CustomGameStartDiff() { return Profile_RCSettings().RC_CustomGameDiff; }

  // Tries the model classes first and falls back on the raw strings, so null is left for
  // tournament data that fails to parse. `instance` matters just for that fallback, where it picks
  // the raw model to write to.
  std::shared_ptr<RemoteConfigModel> Deserialize_RCModel(const std::string& key,
                                                         const std::string& value,
                                                         const std::string& instance) override;

  /// A new model of the key's class; null if it has none. Throws if the text is malformed.
  static std::shared_ptr<RemoteConfigModel> ReadModel(std::string_view key, std::string_view text,
                                                      const engine::ReadContext& context);
};

}  // namespace game
