#pragma once

#include <memory>
#include <string_view>

#include "core/Saves/Data.h"
#include "services/RemoteConfig/RC_RawString_RCSettings.h"

namespace game {

struct AdsRCSettings;
struct AnalyticsSessionRCSettings;
struct AppMaximizedRC;
struct CMP_RCData;
struct CustomGameStartDiff;
struct DailyGift_RCSettings;
struct DiffConfig_Legacy;
struct DiffData;
struct DiffData_Legacy_CANCEL;
struct DiffData_Legacy_NO;
struct DiffData_Legacy_SI;
struct Experience_RCSettings;
struct GameFlowSettings;
class GameModesDifficulty_RCSettings;
struct GamePlay_RCSettings;
struct GeneratorConfig;
struct LocalizationRCData;
struct MultiplayerSettings;
struct NotificationRCConfig;
struct OldAdsRCSettings;
struct Progression_RCSettings;
struct Roulette_Data;
struct TimeSystemRCData;
struct TournamentsContainer;
struct ZelkorSplashRC;

class RemoteConfig_Profile;

/// The cache of remote values, which gives the next run its models before anything is fetched.
class RemoteConfig_Profile_Template : public Data<RemoteConfig_Profile> {
 public:
  /// It has been given models at least once, in this run or an earlier one.
  bool UpdatedFirstTime = false;
  /// Never null.
  std::shared_ptr<RC_RawString_RCSettings> RawStrings;

  std::string_view SAVE_FILE() const override { return "cloud_data"; }

  /// Puts the model in the place of its key; whoever holds the old one keeps it as it was. False
  /// if there is no such place, or no model.
  virtual bool SetSetting(std::shared_ptr<RemoteConfigModel> item);

  void ListFields(engine::FieldList& list);
  void AfterRead();

 protected:
  RemoteConfig_Profile_Template();
};

/// The model in force for each key. None is ever null: a key without a value has a new model.
class RemoteConfig_Profile final : public RemoteConfig_Profile_Template {
 public:
  std::shared_ptr<GamePlay_RCSettings> RC_GamePlaySettings;
  std::shared_ptr<Experience_RCSettings> RC_ExperienceSettings;
  std::shared_ptr<DiffData> RC_DifficultySettings;
  std::shared_ptr<Roulette_Data> RC_RouletteData;
  std::shared_ptr<Progression_RCSettings> RC_Progression;
  std::shared_ptr<DailyGift_RCSettings> RC_DailyGift;
  std::shared_ptr<MultiplayerSettings> RC_Multiplayer;
  std::shared_ptr<TournamentsContainer> RC_Tournament;
  std::shared_ptr<GameModesDifficulty_RCSettings> RC_GameModesDifficulty;
  std::shared_ptr<GeneratorConfig> RC_GeneratorData;
  std::shared_ptr<AdsRCSettings> RC_IntsChecks;
  std::shared_ptr<GameFlowSettings> RC_GameFlow;
  std::shared_ptr<NotificationRCConfig> RC_Nots;
  std::shared_ptr<AnalyticsSessionRCSettings> RC_AnalSession;
  std::shared_ptr<OldAdsRCSettings> RC_Ads;
  std::shared_ptr<DiffConfig_Legacy> RC_DiffLegacyConfig;
  std::shared_ptr<DiffData_Legacy_SI> RC_DiffLegacyDataSi;
  std::shared_ptr<DiffData_Legacy_NO> RC_DiffLegacyDataNo;
  std::shared_ptr<DiffData_Legacy_CANCEL> RC_DiffLegacyDataCancel;
  std::shared_ptr<ZelkorSplashRC> RC_Splash;
  std::shared_ptr<TimeSystemRCData> RC_TimeRegionData;
  std::shared_ptr<CMP_RCData> RC_CMP_RCSettings;
  std::shared_ptr<LocalizationRCData> RC_LocalizationRCSettings;
  std::shared_ptr<AppMaximizedRC> RC_AppMaximizedAdSettings;
  std::shared_ptr<CustomGameStartDiff> RC_CustomGameDiff;

  RemoteConfig_Profile();

  bool SetSetting(std::shared_ptr<RemoteConfigModel> item) override;

  /// Calls `visit(storedName, std::shared_ptr<Model>&)` for each, in the stored order. The models
  /// are only declared here: RemoteConfigModels.h defines them all.
  void ForEachModel(auto&& visit) {
    visit("RC_GamePlaySettings", RC_GamePlaySettings);
    visit("RC_ExperienceSettings", RC_ExperienceSettings);
    visit("RC_DifficultySettings", RC_DifficultySettings);
    visit("RC_RouletteData", RC_RouletteData);
    visit("RC_Progression", RC_Progression);
    visit("RC_DailyGift", RC_DailyGift);
    visit("RC_Multiplayer", RC_Multiplayer);
    visit("RC_Tournament", RC_Tournament);
    visit("RC_GameModesDifficulty", RC_GameModesDifficulty);
    visit("RC_GeneratorData", RC_GeneratorData);
    visit("RC_IntsChecks", RC_IntsChecks);
    visit("RC_GameFlow", RC_GameFlow);
    visit("RC_Nots", RC_Nots);
    visit("RC_AnalSession", RC_AnalSession);
    visit("RC_Ads", RC_Ads);
    visit("RC_DiffLegacyConfig", RC_DiffLegacyConfig);
    visit("RC_DiffLegacyDataSi", RC_DiffLegacyDataSi);
    visit("RC_DiffLegacyDataNo", RC_DiffLegacyDataNo);
    visit("RC_DiffLegacyDataCancel", RC_DiffLegacyDataCancel);
    visit("RC_Splash", RC_Splash);
    visit("RC_TimeRegionData", RC_TimeRegionData);
    visit("RC_CMP_RCSettings", RC_CMP_RCSettings);
    visit("RC_LocalizationRCSettings", RC_LocalizationRCSettings);
    visit("RC_AppMaximizedAdSettings", RC_AppMaximizedAdSettings);
    visit("RC_CustomGameDiff", RC_CustomGameDiff);
  }

  void ListFields(engine::FieldList& list);
  void AfterRead();
};

}  // namespace game
