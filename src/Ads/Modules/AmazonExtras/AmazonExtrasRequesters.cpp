/*
 * Puts a header-bidding request in front of an ad's load: a resolver receives the ad and a
 * continuation, asks for a bid, attaches the answer to the ad unit and then runs the continuation.
 * A bid is optional, so a wrong ad type, missing settings, an empty id, a switched-off service or
 * a failed bid all still continue. Banners keep one requester per alias and bid through slot
 * groups registered beforehand, while interstitials and rewarded ads use a new requester for each
 * call and name their slot directly. The answer must be attached before the continuation runs, or
 * the load it starts would not see it.
 */
#include "Ads/Modules/AmazonExtras/AmazonExtrasRequesters.h"

#include <any>
#include <exception>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/Ad_Banner.h"
#include "core/Trace.h"
#include "platform/AdMediation.h"

namespace game {
namespace {

using platform::AdMediation;
using platform::HeaderBidding;
using BidRequest = HeaderBidding::BidRequest;

constexpr auto kResponseKey = "amazon_ad_response";
constexpr auto kErrorKey = "amazon_ad_error";

/// Hands the bidding service's answer to the ad service, for the unit's next loads.
void Attach(AdMediation::Format format, const AdConfig& config, const char* key, std::any answer) {
  // std::any stores its own copy of the answer, which therefore outlives the reference given to
  // the handler.
  AdMediation::Current().SetLocalExtraParameter(format, config.Real_AdUnitID, key,
                                                std::move(answer));
}

/// Runs the lookups; if they fail, says so and answers false.
template <class Lookups>
bool LookUp(Lookups&& lookups) {
  // Require throws when no settings are loaded; catching it here turns that into an ad without a
  // bid. Values assigned before the throw stay set, so callers must go by the returned flag.
  try {
    lookups();
    return true;
  } catch (const std::exception& error) {
    Trace::LogError(std::string("Could Not load Amazon ad: ") + error.what());
    return false;
  }
}

// The caller must still set both handlers before it loads the request.
std::shared_ptr<BidRequest> VideoRequest(AdSize size, const std::string& id) {
  auto request = std::make_shared<BidRequest>();
  request->kind = BidRequest::Kind::Video;
  request->width = size.x;
  request->height = size.y;
  request->slotUuid = id;
  return request;
}

}  // namespace

// ---- Banners ----

AmazonExtrasBanner::AmazonExtrasBanner(std::shared_ptr<const AdConfig> config, Ad_Banner& banner)
    : myConfig(std::move(config)), bannerInstance(banner) {}

void AmazonExtrasBanner::ResolveAmazonMediationExtra(Ad_Video& ad,
                                                     std::function<void()> continuation) {
  auto* banner = dynamic_cast<Ad_Banner*>(&ad);
  // An alias that already has a requester continues at once, so an alias bids through here only
  // once.
  if (ad.GetAdType() != Ad_Type::Banner || !banner || instances.contains(ad.Alias())) {
    if (continuation) continuation();
    return;
  }
  // Load calls shared_from_this, which needs an object already owned by a shared_ptr.
  auto requester = std::make_shared<AmazonExtrasBanner>(ad.GetAdConfig(), *banner);
  requester->Load(std::move(continuation));
  // The map keeps the requester after its request has ended, which is also what marks the alias as
  // done.
  instances[ad.Alias()] = std::move(requester);
}

// Registers one group per record, holding a slot for each id that is filled in: a record with only
// UUID_Android gives a group with the single 320 x 50 slot. The try block surrounds the whole
// loop, so an exception also ends the registration of the records after it.
void AmazonExtrasBanner::GenerateSlotGroups(const AdSettings_AmazonExtras& settings) {
  try {
    for (const BannerIDWrapper& record : settings.AmazonBannersUUIDs) {
      // Load builds the name from the alias with the same function; the two must agree for a
      // request to find its group.
      HeaderBidding::SlotGroup group{GenerateSlotGroupName(record.Alias), {}};
      if (record.UUID_Android.empty()) {
        Trace::LogError("Ads: Amazon: SlotGroup error empty ID for " + record.Alias);
      } else {
        group.slots.push_back({320, 50, record.UUID_Android});
      }
      if (record.UUID_728_Android.empty()) {
        Trace::LogError("Ads: Amazon: SlotGroup error empty ID728 for " + record.Alias);
      } else {
        group.slots.push_back({728, 90, record.UUID_728_Android});
      }
      HeaderBidding::Current().AddSlotGroup(std::move(group));
      Trace::Log("Ads: Amazon: SlotGroup for " + record.Alias + " created!");
    }
  } catch (const std::exception& error) {
    Trace::LogError(std::string("Ads: Amazon: Error en SlotGroup ") + error.what());
  }
}

std::string AmazonExtrasBanner::GetRealAmazonUUID(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetBannerUUID(config).RealUUID();
}

std::string AmazonExtrasBanner::GetRealAmazonUUID728(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetBannerUUID(config).RealUUID728();
}

void AmazonExtrasBanner::Load(std::function<void()> continuation) {
  // Old ids are cleared first, so a failed lookup cannot leave those of an earlier load behind.
  id.clear();
  id728.clear();
  if (!LookUp([&] {
        id = GetRealAmazonUUID(*myConfig);
        id728 = GetRealAmazonUUID728(*myConfig);
      })) {
    if (continuation) continuation();
    return;
  }
  // Both sizes are required, although the request itself carries only the group's name: a record
  // that lacks one id registers a smaller group but never bids.
  if (id.empty() || id728.empty() || !AdManager_Template::USE_AMAZON) {
    if (continuation) continuation();
    return;
  }
  // The early exits above run the local continuation. From here on it lives in `callback`, and
  // whoever takes it from there runs it.
  callback = std::move(continuation);
  try {
    Trace::Log("Ads: Amazon: Sending Amazon Banner Request to UUID: " + id);
    auto& bidding = HeaderBidding::Current();
    // A request left from an earlier load is stopped before its pointer is overwritten, as it
    // could not be reached afterwards.
    if (amazonBanner) bidding.Stop(*amazonBanner);
    amazonBanner = std::make_shared<BidRequest>();
    amazonBanner->kind = BidRequest::Kind::SmartBanner;
    amazonBanner->slotGroup = GenerateSlotGroupName(myConfig->Alias);
    // Both handlers share ownership of the requester, so it is still there when the answer
    // arrives.
    amazonBanner->onFailure = [self = shared_from_this()](const HeaderBidding::BidError& error) {
      self->HandleAmazonBannerFailed(error);
    };
    amazonBanner->onSuccess = [self = shared_from_this()](const HeaderBidding::BidResponse& bid) {
      self->HandleAmazonBannerSuccess(bid);
    };
    bidding.Load(amazonBanner);
  } catch (const std::exception& error) {
    Trace::LogError(std::string("Ads: Amazon: Error en LoadSmartBanner ") + error.what());
    // A handler may already have run inside bidding.Load before the exception. The exchange
    // empties `callback` as it reads it, so the continuation cannot run twice.
    if (const auto go = std::exchange(callback, nullptr)) go();
  }
}

void AmazonExtrasBanner::HandleAmazonBannerSuccess(const HeaderBidding::BidResponse& response) {
  Trace::Log("Ads: Amazon: Amazon Banner Request Sucess For: " + id);
  Attach(AdMediation::Format::Banner, *myConfig, kResponseKey, response);
  // The member is emptied before the call, so a continuation that comes back into this requester
  // does not find itself still stored.
  if (const auto go = std::exchange(callback, nullptr)) go();
}

void AmazonExtrasBanner::HandleAmazonBannerFailed(const HeaderBidding::BidError& error) {
  Trace::Log("Ads: Amazon: Amazon Banner Request failed For: " + id + " error: " + error.message);
  // A failed bid is passed on as well, under its own key, and the banner goes on as it would after
  // a successful one.
  Attach(AdMediation::Format::Banner, *myConfig, kErrorKey, error);
  if (const auto go = std::exchange(callback, nullptr)) go();
}

// Loaded or failed, the banner has finished with its bid, so both listeners release the request.
void AmazonExtrasBanner::BannerLoaded_Listener(Ad_Banner&, const AdMediation::AdInfo&) {
  ReleaseBid();
}

void AmazonExtrasBanner::BannerFail_Listener(Ad_Banner&, const AdMediation::ErrorInfo&) {
  ReleaseBid();
}

void AmazonExtrasBanner::ReleaseBid() {
  // A second release, or one before any request was made, does nothing.
  if (!amazonBanner) return;
  HeaderBidding::Current().Stop(*amazonBanner);
  // The pointer is dropped only after Stop, which needs the request. Dropping it also gives up
  // this side's hold on the handlers and on the requester they own.
  amazonBanner.reset();
}

// ---- Interstitials ----

AmazonExtrasInterstitial::AmazonExtrasInterstitial(std::shared_ptr<const AdConfig> config,
                                                   std::function<void()> continuation)
    : myConfig(std::move(config)), callback(std::move(continuation)) {}

// Unlike for banners no requester is kept by alias, so every call for an interstitial makes a new
// request.
void AmazonExtrasInterstitial::ResolveAmazonMediationExtra(Ad_Video& ad,
                                                           std::function<void()> continuation) {
  if (ad.GetAdType() != Ad_Type::Interstitial) {
    if (continuation) continuation();
    return;
  }
  // The temporary pointer is the only owner until Load hands copies to the handlers. If Load
  // returns early, the requester is destroyed right after it.
  std::make_shared<AmazonExtrasInterstitial>(ad.GetAdConfig(), std::move(continuation))->Load();
}

std::string AmazonExtrasInterstitial::GetRealAmazonUUID(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetInterstitialUUID(config).RealUUID();
}
bool AmazonExtrasInterstitial::GetIsVideo(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetInterstitialUUID(config).IsVideo;
}
AdSize AmazonExtrasInterstitial::GetVideoSize(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetInterstitialUUID(config).VideoSize;
}

void AmazonExtrasInterstitial::Load() {
  id.clear();
  isVideo = false;
  AdSize size;
  // The three values come from separate lookups of the same record, and one exception abandons
  // them all.
  const bool found = LookUp([&] {
    id = GetRealAmazonUUID(*myConfig);
    isVideo = GetIsVideo(*myConfig);
    size = GetVideoSize(*myConfig);
  });
  // An alias without a record ends up here too: the lookup does not throw but returns an empty
  // record, whose id is empty. The continuation then runs before Load returns.
  if (!found || id.empty() || !AdManager_Template::USE_AMAZON) {
    if (const auto go = std::exchange(callback, nullptr)) go();
    return;
  }
  Trace::Log("Ads: Amazon: Sending Amazon Interstitial Request to UUID: " + id);
  std::shared_ptr<BidRequest> request;
  // A record with IsVideo set and a size of 320 x 480 gives a Video request of width 320 and
  // height 480. A still one gives a Display request that names just its slot and leaves VideoSize
  // unused.
  if (isVideo) {
    request = videoAdRequest = VideoRequest(size, id);
  } else {
    request = amazonInterstitial = std::make_shared<BidRequest>();
    request->kind = BidRequest::Kind::Display;
    request->slotUuid = id;
  }
  // Setting the handlers before Load matters, since an answer may come as soon as the request is
  // sent.
  request->onFailure = [self = shared_from_this()](const HeaderBidding::BidError& error) {
    self->HandleAmazonInterstitialFailed(error);
  };
  request->onSuccess = [self = shared_from_this()](const HeaderBidding::BidResponse& bid) {
    self->HandleAmazonInterstitialSuccess(bid);
  };
  HeaderBidding::Current().Load(request);
}

void AmazonExtrasInterstitial::HandleAmazonInterstitialSuccess(
    const HeaderBidding::BidResponse& response) {
  Trace::Log("Ads: Amazon: Amazon Interstitial Request Sucess For: " + id);
  // The bid is stored under the unit's real id, the one by which the ad service knows it, and not
  // under the alias used to find the slot.
  Attach(AdMediation::Format::Interstitial, *myConfig, kResponseKey, response);
  if (const auto go = std::exchange(callback, nullptr)) go();
}

void AmazonExtrasInterstitial::HandleAmazonInterstitialFailed(
    const HeaderBidding::BidError& error) {
  Trace::Log("Ads: Amazon: Amazon Interstitial Request failed For: " + id +
             " error: " + error.message);
  Attach(AdMediation::Format::Interstitial, *myConfig, kErrorKey, error);
  // The interstitial's load goes ahead without a bid, so a bidding failure delays it but does not
  // cancel it.
  if (const auto go = std::exchange(callback, nullptr)) go();
}

// ---- Rewarded ----

AmazonExtrasRewarded::AmazonExtrasRewarded(std::shared_ptr<const AdConfig> config,
                                           std::function<void()> continuation)
    : myConfig(std::move(config)), callback(std::move(continuation)) {}

// Works as for interstitials: other ad types pass straight through, and each rewarded ad gets a
// requester of its own.
void AmazonExtrasRewarded::ResolveAmazonMediationExtra(Ad_Video& ad,
                                                       std::function<void()> continuation) {
  if (ad.GetAdType() != Ad_Type::Rewarded) {
    if (continuation) continuation();
    return;
  }
  std::make_shared<AmazonExtrasRewarded>(ad.GetAdConfig(), std::move(continuation))->Load();
}

std::string AmazonExtrasRewarded::GetRealAmazonUUID(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetRewardedUUID(config).RealUUID();
}
AdSize AmazonExtrasRewarded::GetVideoSize(const AdConfig& config) {
  return AdSettings_AmazonExtras::Require().GetRewardedUUID(config).VideoSize;
}

// Follows the interstitial's steps without the choice of kind, as a rewarded slot is always
// requested as video.
void AmazonExtrasRewarded::Load() {
  id.clear();
  AdSize size;
  const bool found = LookUp([&] {
    id = GetRealAmazonUUID(*myConfig);
    size = GetVideoSize(*myConfig);
  });
  // The flag covers missing settings, the empty id an alias without a record. Either way the
  // continuation runs now and nothing is sent.
  if (!found || id.empty() || !AdManager_Template::USE_AMAZON) {
    if (const auto go = std::exchange(callback, nullptr)) go();
    return;
  }
  amazonRwrd = VideoRequest(size, id);
  // Capturing `self` keeps the requester alive after Load returns, when the resolver's temporary
  // pointer is gone.
  amazonRwrd->onFailure = [self = shared_from_this()](const HeaderBidding::BidError& error) {
    self->HandleAmazonInterstitialFailed(error);
  };
  amazonRwrd->onSuccess = [self = shared_from_this()](const HeaderBidding::BidResponse& bid) {
    self->HandleAmazonInterstitialSuccess(bid);
  };
  HeaderBidding::Current().Load(amazonRwrd);
}

// Despite the name, the answer is attached to the Rewarded format; with another format it would
// not reach this unit's loads.
void AmazonExtrasRewarded::HandleAmazonInterstitialSuccess(
    const HeaderBidding::BidResponse& response) {
  Trace::Log("Ads: Amazon: Amazon Rewarded Request Sucess For: " + id);
  Attach(AdMediation::Format::Rewarded, *myConfig, kResponseKey, response);
  if (const auto go = std::exchange(callback, nullptr)) go();
}

void AmazonExtrasRewarded::HandleAmazonInterstitialFailed(const HeaderBidding::BidError& error) {
  Trace::Log("Ads: Amazon: Amazon Rewarded Request failed For: " + id);
  Attach(AdMediation::Format::Rewarded, *myConfig, kErrorKey, error);
  // Taking the callback out as it is run means that a further answer to the same request finds
  // nothing left to call.
  if (const auto go = std::exchange(callback, nullptr)) go();
}

}  // namespace game
