/*
 * Converts direction sets by way of text: the bits are printed in base two and those digits are
 * read as a decimal int, or the reverse.
 */
#include "core/Extensions/DirectionDigits.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/base/Numbers.h"

namespace game::Extensions {
namespace {

// Treats a negative set as empty, so both callers get 0 for it.
unsigned BitsOf(DiffDirection diff) { return std::max(static_cast<int>(diff), 0); }

}  // namespace

int ToBinary(DiffDirection diff) {
  // The largest set that fits is 1023, shown as 1111111111; 1024 needs eleven digits, so the parse
  // fails and gives 0.
  return engine::ParseNumber<int>(fmt::format("{:b}", BitsOf(diff))).value_or(0);
}

int FromBinary(int bin) {
  const std::string digits = std::to_string(bin);
  // The minus sign of a negative number is refused here too.
  if (digits.find_first_not_of("01") != digits.npos) {
    throw std::invalid_argument(digits + " is not written in binary digits");
  }
  return std::stoi(digits, nullptr, 2);
}

int Count(DiffDirection diff) { return std::popcount(BitsOf(diff)); }

}  // namespace game::Extensions
