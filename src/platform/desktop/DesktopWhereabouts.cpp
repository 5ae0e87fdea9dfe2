/*
 * Answers from the country in Device::Current(), read anew at each call, whether the player is in
 * the European Union and what to report as the source of that country.
 */
#include <algorithm>
#include <string_view>

#include "platform/Device.h"
#include "platform/Whereabouts.h"

namespace platform {
namespace {

constexpr std::string_view kMemberStates[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES",
                                              "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                              "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

/// The device's country stands for that of a SIM card.
class DesktopWhereabouts final : public Whereabouts {
 public:
  bool IsInEuropeanUnion() override {
    // Codes are compared as they stand, so the country must be in upper case; an empty one matches
    // none.
    return std::ranges::count(kMemberStates, Device::Current().country) > 0;
  }

  std::string SourceAndCountry() override {
    const std::string& country = Device::Current().country;
    // The comma stays without a country: "unknown,", but "sim,DE" for DE.
    return country.empty() ? "unknown," : "sim," + country;
  }
};

}  // namespace

std::unique_ptr<Whereabouts> Whereabouts::MakeNative() {
  return std::make_unique<DesktopWhereabouts>();
}

}  // namespace platform
