/*
 * Finds bidding slots by alias in lists read from the settings, returning copies that stay valid
 * if the settings are replaced.
 */
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

template <class Record>
Record FirstOf(const std::vector<Record>& records, const std::string& alias) {
  // The search is linear and the match exact, so of two records with one alias the later is never
  // used.
  const auto found = std::ranges::find(records, alias, &Record::Alias);
  return found == records.end() ? Record() : *found;
}

}  // namespace

BannerIDWrapper AdSettings_AmazonExtras::GetBannerUUID(const std::string& alias) const {
  return FirstOf(AmazonBannersUUIDs, alias);
}
InterstitialIDWrapper AdSettings_AmazonExtras::GetInterstitialUUID(const std::string& alias) const {
  return FirstOf(AmazonInterstitialUUIDs, alias);
}
RewardedIDWrapper AdSettings_AmazonExtras::GetRewardedUUID(const std::string& alias) const {
  return FirstOf(AmazonRewardedlUUIDs, alias);
}

const AdSettings_AmazonExtras& AdSettings_AmazonExtras::Require() {
  // The requesters' LookUp catches this and lets the ad go on without a bid.
  if (!SettingsInstance) throw std::runtime_error("Ads: AmazonSettings are null");
  return *SettingsInstance;
}

}  // namespace game
