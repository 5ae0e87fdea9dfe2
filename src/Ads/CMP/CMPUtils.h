#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// How a player's region code stands to a rule's.
enum class RegionComparison {
  NotEqual = 0,
  Equal = 1,
  /// The player's code has a region, and the rule names its country alone.
  CountryIsEqual = 2,
  /// The player is known by country alone, and the rule names a region of it.
  CountryIsEqual_MissingRegion = 3,
};

/// A region code that cannot be read, such as "-CA".
class RegionFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Region codes: a country ("US"), or a country and a region ("US-CA"). "EU" stands for somewhere
/// in the European Union, and an empty code for nowhere known.
class CMPUtils {
 public:
  static bool IsCodeOK(const std::string& code) { return !code.empty(); }
  /// Throws RegionFormatError when nothing stands before the hyphen.
  static bool DoesCodeHasRegion(const std::string& code);
  /// Throws RegionFormatError, naming which of the two codes was wrong.
  static RegionComparison CompareRegion(const std::string& region, const std::string& container);
  /// "US-CA" lies in "US" and in "US-CA"; "US" does not lie in "US-CA".
  static bool IsRegionContainedInAnotherRegion(const std::string& region,
                                               const std::string& container);
  static std::string GetCountryFromCode(const std::string& code);
  static std::string GetRegionFromCode(const std::string& code);
};

}  // namespace game
