/*
 * Reads the text of a remote value as a flag or a number at each call, and throws when it does not
 * fit instead of falling back to a default.
 */
#include "platform/RemoteConfigClient.h"

#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"

namespace platform {
namespace {

template <class T>
T NumberIn(const std::string& text) {
  if (const auto number = engine::ParseNumber<T>(text)) return *number;
  throw std::invalid_argument("not such a number: " + text);
}

}  // namespace

bool RemoteValue::AsBool() const {
  // Lowered first, so "TRUE" and "On" count too. Blanks are not trimmed: " on" throws, and so does
  // an empty text.
  const std::string word = engine::utf8::ToLower(text);
  if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
  if (word == "0" || word == "false" || word == "no" || word == "off") return false;
  throw std::invalid_argument("not a flag: " + text);
}

std::int64_t RemoteValue::AsInteger() const { return NumberIn<std::int64_t>(text); }
double RemoteValue::AsNumber() const { return NumberIn<double>(text); }

}  // namespace platform
