#pragma once

#include <string>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// Where the first time request of a run goes.
struct TimeSystemRCData final : KeyedModel<TimeSystemRCData> {
  static constexpr auto RC_KEY = "TIME_REGION_CONFIG";

  /// Of a service that tells the caller's region. Empty, so that nothing is sent unless configured.
  std::string EndpointURL;
  /// If not, the first request is like the later ones, and the region comes from the device.
  bool IsURLIpApi = true;

  void ListFields(engine::FieldList& list) {
    list("endpointURL", EndpointURL);
    list("isURLIpApi", IsURLIpApi);
  }
};

}  // namespace game
