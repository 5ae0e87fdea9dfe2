#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// The header-bidding service: asked for a bid on one of the game's bidding slots, it answers
/// with a bid or an error, which the game hands to the ad service with the unit's next load.
///
/// Calls are made from the main thread, and answers come on it.
class HeaderBidding : public Service<HeaderBidding> {
 public:
  enum class ConsentPlatform { Unset, NotDefined };
  enum class ConsentStatus { Unknown, ExplicitYes, ExplicitNo };

  /// What the service has been told of the player.
  struct Privacy {
    bool useGeoLocation = false;
    ConsentPlatform consentPlatform = ConsentPlatform::Unset;
    ConsentStatus consentStatus = ConsentStatus::Unknown;
  };

  /// A bid, as the ad service takes it.
  struct BidResponse {
    std::string slotUuid;
    std::string pricePoint;
  };
  struct BidError {
    int code = 0;
    std::string message;
  };

  /// One size of banner that a slot group bids for.
  struct Slot {
    int width = 0;
    int height = 0;
    std::string uuid;
  };
  struct SlotGroup {
    std::string name;
    std::vector<Slot> slots;
  };

  /// One request for a bid. The service answers it once, through one of its handlers.
  struct BidRequest {
    enum class Kind {
      /// A banner of whichever size of the slot group fits best.
      SmartBanner,
      /// A still interstitial.
      Display,
      Video,
    };
    Kind kind = Kind::Display;
    /// For a smart banner.
    std::string slotGroup;
    /// For the others.
    std::string slotUuid;
    /// For a video.
    int width = 0;
    int height = 0;
    std::function<void(const BidResponse&)> onSuccess;
    std::function<void(const BidError&)> onFailure;

    /// Calls the handler of the answer, and drops both, so that what they hold is let go.
    void Succeed(const BidResponse& response);
    void Fail(const BidError& error);
  };

  static std::unique_ptr<HeaderBidding> MakeNative();

  /// Starts the service for the game's application id.
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetUseGeoLocation(bool use) = 0;
  virtual void SetConsentPlatform(ConsentPlatform platform) = 0;
  virtual void SetConsentStatus(ConsentStatus status) = 0;
  /// The ad service that the bids are for, by its own name.
  virtual void SetMediationNetwork(const std::string& name) = 0;
  virtual Privacy CurrentPrivacy() const = 0;

  virtual void AddSlotGroup(SlotGroup group) = 0;
  /// Sends the request; its answer comes later. The service keeps it until then.
  virtual void Load(std::shared_ptr<BidRequest> request) = 0;
  /// Forgets a request, which then gets no answer.
  virtual void Stop(const BidRequest& request) = 0;
};

}  // namespace platform
