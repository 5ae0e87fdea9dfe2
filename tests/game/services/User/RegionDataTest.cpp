/*
 * Checks how a region record is settled from two sources: a JSON reply parsed into IpApiResponse
 * and, failing that, the country of the current platform device. The record's constructor is
 * handed the reply alone, so the device must be set up before it runs.
 */
#include "game/GameTest.h"
#include "platform/Device.h"
#include "services/User/RegionData.h"

namespace game {
namespace {

using enum RegionData::RegionDataType;
using RegionDataTest = GameTest;

TEST_F(RegionDataTest, AReplyCountsIfItNamesACountryAndOtherwiseThePhoneDoes) {
  const struct {
    const char* reply;
    const char* phone;
    RegionData::RegionDataType type;
    const char* text;
  } cases[] = {
      {R"({"countryCode": "ES", "region": "MD", "status": "success", "query": "192.0.2.1"})", "DE",
       IPAPI, "[IPAPI] Region:ES-MD status:success query:192.0.2.1"},
      {R"({"countryCode": "ES", "region": ""})", "DE", IPAPI, "[IPAPI] Region:ES status: query:"},
      {R"({"countryCode": "ES"})", "DE", IPAPI, "[IPAPI] Region:ES status: query:"},
      {R"({"status": "fail", "message": "?"})", "DE", AndroidCode, "[Telephony|sim] Region: DE"},
      {R"({"countryCode": null, "region": "MD"})", "DE", AndroidCode, "[Telephony|sim] Region: DE"},
      {"{}", "XX", Unknown, "[Unknown] Region Unknown"},
      {"{}", "", Unknown, "[Unknown] Region Unknown"},
  };
  // An empty region drops the dash, giving "ES" and not "ES-". A null country counts as missing
  // even beside a region, and "XX" from the phone counts as no country.
  for (const auto& each : cases) {
    platform::Device::Current().country = each.phone;
    const RegionData region(engine::FromJson<IpApiResponse>(each.reply));
    EXPECT_EQ(region.DataType(), each.type) << each.reply;
    EXPECT_EQ(region.ToString(), each.text);
  }
}

TEST_F(RegionDataTest, ACountryFromNoKnownSourceIsUnknown) {
  // No extraction method is given here, so even "DE" is not taken over.
  const RegionData region(ZelkorAndroidUtils::AndroidCountryCode{"DE"});
  EXPECT_EQ(region.DataType(), Unknown);
  EXPECT_EQ(region.ISOCode(), "");
}

}  // namespace
}  // namespace game
