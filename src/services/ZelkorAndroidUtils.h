#pragma once

#include <string>

/// What the game asks of the phone itself. The phone's errors reach the caller as exceptions.
namespace game::ZelkorAndroidUtils {

enum class CountryExtractionType { unknown, sim, network };

struct AndroidCountryCode {
  /// Two letters; "XX" or empty if the phone knows none.
  std::string CountryCode;
  CountryExtractionType ExtractionMethod = CountryExtractionType::unknown;

  bool operator==(const AndroidCountryCode&) const = default;
};

bool isEuUser();
AndroidCountryCode CountryCode();

}  // namespace game::ZelkorAndroidUtils
