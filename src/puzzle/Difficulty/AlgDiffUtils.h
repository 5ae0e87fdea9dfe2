#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class AlgDiffUtils {
 public:
  /// Splits on `splitChar` where it lies outside the brackets: a|[b|c]|d on '|' gives a, b|c and d.
  /// The outermost brackets go, unless `conserveLimitChars`; empty pieces are kept, unless
  /// `avoidEmptyLines`.
  static std::vector<std::string> Deserialize_Explode(std::string_view explodeString,
                                                      char limitCharStart, char limitCharEnd,
                                                      char splitChar, bool avoidEmptyLines,
                                                      bool conserveLimitChars);
};

}  // namespace game
