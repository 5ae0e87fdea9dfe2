#include "services/Analytics/AnalyticsNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string NameParts(AnalyticsOrder order, bool localized, bool hasNumber) {
  std::string_view all;
  switch (order) {
    case AnalyticsOrder::N_X_L:
      all = "NXL";
      break;
    case AnalyticsOrder::L_N_X:
      all = "LNX";
      break;
    case AnalyticsOrder::X_L_N:
      all = "XLN";
      break;
    case AnalyticsOrder::L_X_N:
      all = "LXN";
      break;
  }
  std::string parts;
  for (const char part : all) {
    if ((part == 'L' && !localized) || (part == 'X' && !hasNumber)) continue;
    parts += part;
  }
  return parts;
}

int LogCeiling(long long n) {
  // Counted in whole numbers: the logarithm of 0 or less has no value, and floating point would
  // misjudge the powers of ten.
  if (n <= 1) return 0;
  int digits = 0;
  for (long long below = n - 1; below > 0; below /= 10) ++digits;
  return digits;
}

std::string Padded(long long n, int digits) {
  const unsigned long long magnitude =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  return fmt::format("{}{:0{}}", n < 0 ? "-" : "", magnitude, std::max(digits, 1));
}

}  // namespace game
