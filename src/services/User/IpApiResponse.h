#pragma once

#include <string>

#include "engine/records/Record.h"

namespace game {

/// What the geolocation service knows of the address that asked it.
struct IpApiResponse {
  std::string IP;
  std::string Status;
  std::string CountryName;
  std::string CountryCode;
  std::string RegionCode;
  std::string RegionName;
  int UTCOffset = 0;
  bool IsMobileConnection = false;
  bool IsProxyConnection = false;
  bool IsHostingConnection = false;

  /// "ES-MD", or just "ES". Empty without a country, as when the service reports a failure.
  std::string ISORegionCode() const {
    return CountryCode.empty() || RegionCode.empty() ? CountryCode : CountryCode + '-' + RegionCode;
  }

  void ListFields(engine::FieldList& list) {
    list("query", IP);
    list("status", Status);
    list("country", CountryName);
    list("countryCode", CountryCode);
    list("region", RegionCode);
    list("regionName", RegionName);
    list("offset", UTCOffset);
    list("mobile", IsMobileConnection);
    list("proxy", IsProxyConnection);
    list("hosting", IsHostingConnection);
  }
};

}  // namespace game
