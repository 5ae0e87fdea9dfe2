#pragma once

#include <string>
#include <vector>

#include "Ads/Core/AdConfig.h"
#include "engine/scenes/Settings.h"

namespace game {

/// The ad service's application ids and switches. The start only needs it to be there.
class AdSettings final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "AdSettings";
  static constexpr auto AssetLocation = "assets/settings/AdSettings.json";

  std::string AppID_Android;
  std::string AppID_IOS;
  bool DebugLog = false;
  bool CrashReports = true;

  void ListFields(engine::FieldList& list) override {
    list("AppID_Android", AppID_Android);
    list("AppID_IOS", AppID_IOS);
    list("DebugLog", DebugLog);
    list("CrashReports", CrashReports);
  }
};

/// The app-open units. The first is the format's default unit.
class AdSettings_AppOpen final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "AppOpenConfigs";
  static constexpr auto pathFromResources = fileName;
  static constexpr auto AssetLocation = "assets/settings/AppOpenConfigs.json";

  std::vector<AdConfig> AppOpenConfigs;

  void ListFields(engine::FieldList& list) override { list("AppOpenConfigs", AppOpenConfigs); }
};

/// The banner units. The first is the format's default unit.
class AdSettings_Banner final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "BannerConfigs";
  static constexpr auto pathFromResources = fileName;
  static constexpr auto AssetLocation = "assets/settings/BannerConfigs.json";

  std::vector<AdConfig_Banner> BannerConfigs;

  void ListFields(engine::FieldList& list) override { list("BannerConfigs", BannerConfigs); }
};

/// The interstitial units. The first is the format's default unit.
class AdSettings_Interstitial final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "InterstitialConfigs";
  static constexpr auto pathFromResources = fileName;
  static constexpr auto AssetLocation = "assets/settings/InterstitialConfigs.json";

  std::vector<AdConfig> InterstitialConfigs;

  void ListFields(engine::FieldList& list) override {
    list("InterstitialConfigs", InterstitialConfigs);
  }
};

/// The rewarded units. The first is the format's default unit.
class AdSettings_Rewarded final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "RewardedsConfigs";
  static constexpr auto pathFromResources = fileName;
  static constexpr auto AssetLocation = "assets/settings/RewardedsConfigs.json";

  std::vector<AdConfig> RewardedConfigs;

  void ListFields(engine::FieldList& list) override { list("RewardedConfigs", RewardedConfigs); }
};

}  // namespace game
