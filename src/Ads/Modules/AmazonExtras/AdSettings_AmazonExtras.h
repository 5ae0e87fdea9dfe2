#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/Core/AdConfig.h"
#include "engine/scenes/Settings.h"

namespace game {

/// The bidding slots of one banner alias: one 320 x 50 and one 728 x 90.
struct BannerIDWrapper {
  std::string Alias;
  std::string UUID_Android;
  std::string UUID_728_Android;
  std::string UUID_IOS;
  std::string UUID_728_IOS;

  BannerIDWrapper() = default;
  BannerIDWrapper(std::string alias, const std::string& id)
      : Alias(std::move(alias)),
        UUID_Android(id),
        UUID_728_Android(id),
        UUID_IOS(id),
        UUID_728_IOS(id) {}

  const std::string& RealUUID() const { return UUID_Android; }
  const std::string& RealUUID728() const { return UUID_728_Android; }

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("UUID_Android", UUID_Android);
    list("UUID_728_Android", UUID_728_Android);
    list("UUID_IOS", UUID_IOS);
    list("UUID_728_IOS", UUID_728_IOS);
  }
};

/// The bidding slot of one interstitial alias, still or video.
struct InterstitialIDWrapper {
  std::string Alias;
  /// Asks for a video bid of VideoSize rather than a still one.
  bool IsVideo = false;
  AdSize VideoSize;
  std::string UUID_Android;
  std::string UUID_IOS;

  InterstitialIDWrapper() = default;
  InterstitialIDWrapper(std::string alias, const std::string& id, bool isVideo)
      : Alias(std::move(alias)),
        IsVideo(isVideo),
        VideoSize{320, 480},
        UUID_Android(id),
        UUID_IOS(id) {}

  const std::string& RealUUID() const { return UUID_Android; }

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("IsVideo", IsVideo);
    list("VideoSize", VideoSize);
    list("UUID_Android", UUID_Android);
    list("UUID_IOS", UUID_IOS);
  }
};

/// The bidding slot of one rewarded alias, always video.
struct RewardedIDWrapper {
  std::string Alias;
  AdSize VideoSize;
  std::string UUID_Android;
  std::string UUID_IOS;

  RewardedIDWrapper() = default;
  RewardedIDWrapper(std::string alias, const std::string& id)
      : Alias(std::move(alias)), VideoSize{320, 480}, UUID_Android(id), UUID_IOS(id) {}

  const std::string& RealUUID() const { return UUID_Android; }

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("VideoSize", VideoSize);
    list("UUID_Android", UUID_Android);
    list("UUID_IOS", UUID_IOS);
  }
};

/// The header-bidding service's application id and the bidding slots of the ad units, matched to
/// them by alias.
class AdSettings_AmazonExtras final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "AmazonConfig";
  static constexpr auto pathFromResources = fileName;
  static constexpr auto AssetLocation = "assets/settings/AmazonConfig.json";

  /// The settings in use; null until the bidding core module has loaded them.
  static inline std::shared_ptr<const AdSettings_AmazonExtras> SettingsInstance;
  static void Initialize(std::shared_ptr<const AdSettings_AmazonExtras> settings) {
    SettingsInstance = std::move(settings);
  }

  std::string AmazonAppID_Android;
  std::string AmazonAppID_IOS;
  std::vector<BannerIDWrapper> AmazonBannersUUIDs;
  std::vector<InterstitialIDWrapper> AmazonInterstitialUUIDs;
  std::vector<RewardedIDWrapper> AmazonRewardedlUUIDs;

  /// The first record of the alias; an empty one, with empty ids and no size, if there is none.
  BannerIDWrapper GetBannerUUID(const std::string& alias) const;
  BannerIDWrapper GetBannerUUID(const AdConfig& config) const {
    return GetBannerUUID(config.Alias);
  }
  InterstitialIDWrapper GetInterstitialUUID(const std::string& alias) const;
  InterstitialIDWrapper GetInterstitialUUID(const AdConfig& config) const {
    return GetInterstitialUUID(config.Alias);
  }
  RewardedIDWrapper GetRewardedUUID(const std::string& alias) const;
  RewardedIDWrapper GetRewardedUUID(const AdConfig& config) const {
    return GetRewardedUUID(config.Alias);
  }

  /// SettingsInstance; throws if there is none.
  static const AdSettings_AmazonExtras& Require();

  void ListFields(engine::FieldList& list) override {
    list("AmazonAppID_Android", AmazonAppID_Android);
    list("AmazonAppID_IOS", AmazonAppID_IOS);
    list("AmazonBannersUUIDs", AmazonBannersUUIDs);
    list("AmazonInterstitialUUIDs", AmazonInterstitialUUIDs);
    list("AmazonRewardedlUUIDs", AmazonRewardedlUUIDs);
  }
};

}  // namespace game
