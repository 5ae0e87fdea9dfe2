#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/MainThread.h"
#include "platform/HeaderBidding.h"

namespace platform {
namespace {

/// Contacts nobody: every request is answered, at the next frame, with no bid. What the game tells
/// it is kept, so that it can be looked at.
class DesktopHeaderBidding final : public HeaderBidding {
 public:
  void Initialize(const std::string& appId) override { appId_ = appId; }
  void SetUseGeoLocation(bool use) override { privacy_.useGeoLocation = use; }
  void SetConsentPlatform(ConsentPlatform platform) override {
    privacy_.consentPlatform = platform;
  }
  void SetConsentStatus(ConsentStatus status) override { privacy_.consentStatus = status; }
  void SetMediationNetwork(const std::string& name) override { network_ = name; }
  Privacy CurrentPrivacy() const override { return privacy_; }

  void AddSlotGroup(SlotGroup group) override { groups_.push_back(std::move(group)); }

  void Load(std::shared_ptr<BidRequest> request) override {
    pending_->push_back(request);
    // What is waiting is shared with the answer, which may come after this service has been
    // replaced.
    engine::MainThread::Post([pending = pending_, weak = std::weak_ptr<BidRequest>(request)] {
      const auto request = weak.lock();
      if (!request || std::erase(*pending, request) == 0) return;
      request->Fail({.code = 204, .message = "no bid on the desktop"});
    });
  }

  void Stop(const BidRequest& request) override {
    std::erase_if(*pending_, [&](const auto& each) { return each.get() == &request; });
  }

 private:
  std::string appId_;
  std::string network_;
  Privacy privacy_;
  std::vector<SlotGroup> groups_;
  std::shared_ptr<std::vector<std::shared_ptr<BidRequest>>> pending_ =
      std::make_shared<std::vector<std::shared_ptr<BidRequest>>>();
};

}  // namespace

std::unique_ptr<HeaderBidding> HeaderBidding::MakeNative() {
  return std::make_unique<DesktopHeaderBidding>();
}

}  // namespace platform
