/*
 * Delivers the one answer of a bid request: the chosen handler is moved out and both members are
 * emptied before it runs, so a second answer, even from inside the handler, finds nothing to call.
 */
#include "platform/HeaderBidding.h"

#include <utility>

namespace platform {

void HeaderBidding::BidRequest::Succeed(const BidResponse& response) {
  const auto handler = std::exchange(onSuccess, nullptr);
  onFailure = nullptr;
  if (handler) handler(response);
}

void HeaderBidding::BidRequest::Fail(const BidError& error) {
  const auto handler = std::exchange(onFailure, nullptr);
  onSuccess = nullptr;
  if (handler) handler(error);
}

}  // namespace platform
