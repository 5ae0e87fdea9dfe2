#pragma once

// What the time system reads from a server's response. An empty `error` means success.

#include <string>

#include "core/Time/DateTime.h"
#include "platform/Http.h"
#include "services/User/IpApiResponse.h"

namespace game {

struct extractDateResults {
  /// In the device's zone.
  DateTime local{};
  /// As the server wrote it, of no kind.
  DateTime gmt{};
  std::string error{};
};

struct extractRegionResults {
  IpApiResponse Response{};
  std::string error{};
};

/// Takes a Date header in the form "Tue, 10 Mar 2026 12:00:00 GMT", and in no other.
extractDateResults extractDate(const platform::HttpResponse& response);
extractRegionResults extractRegion(const platform::HttpResponse& response);

}  // namespace game
