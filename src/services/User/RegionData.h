#pragma once

#include <optional>
#include <string>

#include "services/User/IpApiResponse.h"
#include "services/ZelkorAndroidUtils.h"

namespace game {

/// Where the player is: by the geolocation service if that named a place, else by the phone, else
/// unknown. Which of them holds is settled when it is made.
class RegionData {
 public:
  enum class RegionDataType { Unknown, IPAPI, AndroidCode };

  RegionData() = default;
  /// Asks the phone if the reply names no country.
  explicit RegionData(game::IpApiResponse reply);
  explicit RegionData(ZelkorAndroidUtils::AndroidCountryCode code);

  RegionDataType DataType() const { return dataType_; }
  /// What each source said, if it was asked, even when that was of no use.
  const std::optional<game::IpApiResponse>& IpApiResponse() const { return ipapiresponse_; }
  const std::optional<ZelkorAndroidUtils::AndroidCountryCode>& AndroidCountryCode() const {
    return androidCountryCode_;
  }
  /// "US-CA" or "US"; empty if unknown.
  std::string ISOCode() const;
  /// It may hold the player's network address, so it is not for a log that is kept.
  std::string ToString() const;

 private:
  void CheckData();

  RegionDataType dataType_ = RegionDataType::Unknown;
  std::optional<game::IpApiResponse> ipapiresponse_;
  std::optional<ZelkorAndroidUtils::AndroidCountryCode> androidCountryCode_;
};

}  // namespace game
