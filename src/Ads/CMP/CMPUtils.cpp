/*
 * Reads codes such as "US-CA" and ranks how a player's code fits a rule's. CompareRegion asks
 * DoesCodeHasRegion about both codes, then picks an exact or a prefix comparison, and the
 * containment test accepts two of its results. Nothing is stored, and a malformed code surfaces as
 * an exception that the caller has to handle.
 */
#include "Ads/CMP/CMPUtils.h"

#include "core/Extensions/Texts.h"

namespace game {

bool CMPUtils::DoesCodeHasRegion(const std::string& code) {
  // A code without a hyphen never reaches the throw below: "US" and an empty code simply have no
  // region.
  if (code.empty() || code.find('-') == std::string::npos) return false;
  const std::vector<std::string> parts = Extensions::Split(code, '-');
  if (parts.empty() || parts[0].empty()) {
    throw RegionFormatError("region code \"" + code +
                            "\" is invalid: two or more agurments, and the first is empty");
  }
  // A trailing hyphen gives no region, so "US-" returns false.
  return parts.size() > 1 && !parts[1].empty();
}

RegionComparison CMPUtils::CompareRegion(const std::string& region, const std::string& container) {
  if (region.empty() || container.empty()) return RegionComparison::NotEqual;
  const auto hasRegion = [](const std::string& code, const char* whose) {
    try {
      return DoesCodeHasRegion(code);
    } catch (const RegionFormatError& error) {
      throw RegionFormatError(std::string(whose) +
                              " threw error when detecting Region: " + error.what());
    }
  };
  const bool regionHasRegion = hasRegion(region, "Region Code from User");
  const bool containerHasRegion = hasRegion(container, "Region Code from Rule");
  // Codes of the same depth match only in full: "US-CA" against "US-CO" is NotEqual, although the
  // country is the same.
  if (regionHasRegion == containerHasRegion) {
    return region == container ? RegionComparison::Equal : RegionComparison::NotEqual;
  }
  // One side has no region here, and it must be a prefix of the other: player "US" against rule
  // "US-CA" gives CountryIsEqual_MissingRegion.
  if (containerHasRegion) {
    return container.starts_with(region) ? RegionComparison::CountryIsEqual_MissingRegion
                                         : RegionComparison::NotEqual;
  }
  return region.starts_with(container) ? RegionComparison::CountryIsEqual
                                       : RegionComparison::NotEqual;
}

bool CMPUtils::IsRegionContainedInAnotherRegion(const std::string& region,
                                                const std::string& container) {
  const RegionComparison comparison = CompareRegion(region, container);
  return comparison == RegionComparison::Equal || comparison == RegionComparison::CountryIsEqual;
}

std::string CMPUtils::GetCountryFromCode(const std::string& code) {
  // Without a hyphen, find gives npos and substr returns the whole code.
  return code.substr(0, code.find('-'));
}

std::string CMPUtils::GetRegionFromCode(const std::string& code) {
  if (code.empty()) return code;
  const auto first = code.find('-');
  if (first == std::string::npos) return "";
  // The region ends at a second hyphen if there is one, so "US-CA-X" gives "CA".
  const auto second = code.find('-', first + 1);
  return code.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace game
