/*
 * Settles at construction which source names the player's country, and answers from that choice
 * afterwards. CheckData takes a geolocation reply with a country first, and otherwise the phone's
 * answer, asking the phone only if none was passed in. ISOCode and ToString read the optional that
 * matches dataType_ without testing it, so the type may be set only when that optional is filled.
 */
#include "services/User/RegionData.h"

#include <fmt/core.h>

namespace game {
namespace {

using ZelkorAndroidUtils::AndroidCountryCode;
using ZelkorAndroidUtils::CountryExtractionType;

/// A phone that fails to answer knows no country.
AndroidCountryCode AskThePhone() {
  try {
    return ZelkorAndroidUtils::CountryCode();
  } catch (const std::exception&) {
    return {};
  }
}

bool NamesACountry(const AndroidCountryCode& code) {
  // A code alone is not enough: "ES" with the method unknown counts as no country.
  return !code.CountryCode.empty() && code.CountryCode != "XX" &&
         code.ExtractionMethod != CountryExtractionType::unknown;
}

}  // namespace

RegionData::RegionData(game::IpApiResponse reply) : ipapiresponse_(std::move(reply)) {
  CheckData();
}

RegionData::RegionData(ZelkorAndroidUtils::AndroidCountryCode code)
    : androidCountryCode_(std::move(code)) {
  CheckData();
}

void RegionData::CheckData() {
  if (ipapiresponse_ && !ipapiresponse_->ISORegionCode().empty()) {
    dataType_ = RegionDataType::IPAPI;
    return;
  }
  if (!androidCountryCode_) androidCountryCode_ = AskThePhone();
  if (NamesACountry(*androidCountryCode_)) dataType_ = RegionDataType::AndroidCode;
}

std::string RegionData::ISOCode() const {
  if (dataType_ == RegionDataType::IPAPI) return ipapiresponse_->ISORegionCode();
  if (dataType_ == RegionDataType::AndroidCode) return androidCountryCode_->CountryCode;
  return {};
}

std::string RegionData::ToString() const {
  if (dataType_ == RegionDataType::IPAPI) {
    return fmt::format("[IPAPI] Region:{} status:{} query:{}", ISOCode(), ipapiresponse_->Status,
                       ipapiresponse_->IP);
  }
  if (dataType_ == RegionDataType::AndroidCode) {
    // Whatever is not sim must be network here, because NamesACountry turned unknown away.
    const bool sim = androidCountryCode_->ExtractionMethod == CountryExtractionType::sim;
    return fmt::format("[Telephony|{}] Region: {}", sim ? "sim" : "network", ISOCode());
  }
  return "[Unknown] Region Unknown";
}

}  // namespace game
