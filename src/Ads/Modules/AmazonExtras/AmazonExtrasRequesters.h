#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Ads/Core/AdConfig.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "engine/base/Handle.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace game {

class Ad_Banner;
class Ad_Video;

/// Asks for the header bid of a banner unit before its banner is created, and hands the answer
/// to the ad service. One per banner alias, for the whole run.
class AmazonExtrasBanner : public std::enable_shared_from_this<AmazonExtrasBanner> {
 public:
  /// The banner units' mediation extra: the first unit of each alias waits for its bid, the others
  /// and other formats go on at once.
  static void ResolveAmazonMediationExtra(Ad_Video& ad, std::function<void()> continuation);
  /// Registers one slot group for each banner alias of the settings.
  static void GenerateSlotGroups(const AdSettings_AmazonExtras& settings);
  static std::string GenerateSlotGroupName(const std::string& alias) {
    return "SmartAmazonBanner_" + alias;
  }

  /// The slot ids of the unit, from the settings in use; they throw if there are none.
  static std::string GetRealAmazonUUID(const AdConfig& config);
  static std::string GetRealAmazonUUID728(const AdConfig& config);

  /// The requester of each alias served.
  static inline std::map<std::string, std::shared_ptr<AmazonExtrasBanner>> instances;

  AmazonExtrasBanner(std::shared_ptr<const AdConfig> config, Ad_Banner& banner);

  /// Let the bid go once the banner that it was for has loaded, or has failed to. Nothing hears
  /// the banner's events with them: a bid kept for the whole run costs little.
  void BannerLoaded_Listener(Ad_Banner& banner, const platform::AdMediation::AdInfo& info);
  void BannerFail_Listener(Ad_Banner& banner, const platform::AdMediation::ErrorInfo& error);

 private:
  void ReleaseBid();
  void Load(std::function<void()> continuation);
  void HandleAmazonBannerSuccess(const platform::HeaderBidding::BidResponse& response);
  void HandleAmazonBannerFailed(const platform::HeaderBidding::BidError& error);

  std::shared_ptr<const AdConfig> myConfig;
  std::string id;
  std::string id728;
  std::function<void()> callback;
  std::shared_ptr<platform::HeaderBidding::BidRequest> amazonBanner;
  engine::Handle<Ad_Banner> bannerInstance;
};

/// Asks for the header bid of an interstitial unit before its first load. One per unit, until its
/// bid has been answered.
class AmazonExtrasInterstitial : public std::enable_shared_from_this<AmazonExtrasInterstitial> {
 public:
  static void ResolveAmazonMediationExtra(Ad_Video& ad, std::function<void()> continuation);

  static std::string GetRealAmazonUUID(const AdConfig& config);
  static bool GetIsVideo(const AdConfig& config);
  static AdSize GetVideoSize(const AdConfig& config);

  AmazonExtrasInterstitial(std::shared_ptr<const AdConfig> config,
                           std::function<void()> continuation);

 private:
  void Load();
  void HandleAmazonInterstitialSuccess(const platform::HeaderBidding::BidResponse& response);
  void HandleAmazonInterstitialFailed(const platform::HeaderBidding::BidError& error);

  bool isVideo = false;
  std::shared_ptr<const AdConfig> myConfig;
  std::string id;
  std::function<void()> callback;
  /// The still or the video request, whichever was sent.
  std::shared_ptr<platform::HeaderBidding::BidRequest> amazonInterstitial;
  std::shared_ptr<platform::HeaderBidding::BidRequest> videoAdRequest;
};

/// Asks for the header bid of a rewarded unit before its first load. One per unit, until its bid
/// has been answered.
class AmazonExtrasRewarded : public std::enable_shared_from_this<AmazonExtrasRewarded> {
 public:
  static void ResolveAmazonMediationExtra(Ad_Video& ad, std::function<void()> continuation);

  static std::string GetRealAmazonUUID(const AdConfig& config);
  static AdSize GetVideoSize(const AdConfig& config);

  AmazonExtrasRewarded(std::shared_ptr<const AdConfig> config, std::function<void()> continuation);

 private:
  void Load();
  void HandleAmazonInterstitialSuccess(const platform::HeaderBidding::BidResponse& response);
  void HandleAmazonInterstitialFailed(const platform::HeaderBidding::BidError& error);

  std::shared_ptr<const AdConfig> myConfig;
  std::string id;
  std::function<void()> callback;
  std::shared_ptr<platform::HeaderBidding::BidRequest> amazonRwrd;
};

}  // namespace game
