/*
 * Parses hex colours into bytes, then into channels from 0 to 1.
 */
#include "engine/base/Color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Five digits count as pairs and fail the remainder test below.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  const std::size_t count = text.size() / digits;
  if (text.size() % digits != 0 || count < 3 || count > 4) return std::nullopt;

  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i < count; ++i) {
    const char* first = text.data() + i * digits;
    // Parsing stops at a character that is not hex, short of the expected end.
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) {
      return std::nullopt;
    }
    // Doubles the digit: F is 15, and 15 * 17 = 255.
    if (digits == 1) channels[i] *= 17;
  }
  return From({channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace engine
