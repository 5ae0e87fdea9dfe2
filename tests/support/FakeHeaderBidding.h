#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/HeaderBidding.h"

namespace support {

/// A header-bidding service that keeps what it is told and every request, which the test answers.
/// Put it in place with platform::HeaderBidding::Replace<FakeHeaderBidding>().
class FakeHeaderBidding final : public platform::HeaderBidding {
 public:
  std::optional<std::string> appId;
  std::optional<std::string> network;
  Privacy privacy;
  std::vector<SlotGroup> groups;
  std::vector<std::shared_ptr<BidRequest>> requests;
  std::vector<const BidRequest*> stopped;
  /// AddSlotGroup throws from this group on, counted from 0.
  int failFromGroup = -1;

  void Initialize(const std::string& id) override { appId = id; }
  void SetUseGeoLocation(bool use) override { privacy.useGeoLocation = use; }
  void SetConsentPlatform(ConsentPlatform platform) override { privacy.consentPlatform = platform; }
  void SetConsentStatus(ConsentStatus status) override { privacy.consentStatus = status; }
  void SetMediationNetwork(const std::string& name) override { network = name; }
  Privacy CurrentPrivacy() const override { return privacy; }
  void AddSlotGroup(SlotGroup group) override {
    if (failFromGroup >= 0 && static_cast<int>(groups.size()) >= failFromGroup) {
      throw std::runtime_error("slot group refused");
    }
    groups.push_back(std::move(group));
  }
  void Load(std::shared_ptr<BidRequest> request) override { requests.push_back(request); }
  void Stop(const BidRequest& request) override { stopped.push_back(&request); }
};

}  // namespace support
