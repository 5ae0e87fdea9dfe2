/*
 * Keeps texts by key in two parallel lists, where a key and its value share one index. Lookups go
 * through one linear search, and writes either replace the value in place or append to both lists.
 */
#include "services/RemoteConfig/RC_RawString_RCSettings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Trace.h"

namespace game {

RC_RawString_RCSettings::RC_RawString_RCSettings() {
  Trace::Log("Test: Default constructor called for RC_RawString_RCSettings");
}

void RC_RawString_RCSettings::SetRawString(std::string key, std::string value) {
  // Checked before either list changes, because an append to lists of unequal length would pair
  // the new key with another key's value.
  if (rawKeys_.size() != rawValues_.size()) {
    throw std::out_of_range("RC: rawKeys and rawValues counts are different");
  }
  if (const auto index = IndexOf(key)) {
    rawValues_[*index] = std::move(value);
  } else {
    rawKeys_.push_back(std::move(key));
    rawValues_.push_back(std::move(value));
  }
}

std::optional<std::string> RC_RawString_RCSettings::GetRawKey(std::string_view key) const {
  const auto index = IndexOf(key);
  // Reading tolerates a short value list, so a key can be contained and still have no value.
  if (!index || *index >= rawValues_.size()) return std::nullopt;
  return rawValues_[*index];
}

void RC_RawString_RCSettings::ListFields(engine::FieldList& list) {
  list("rawKeys", rawKeys_);
  list("rawValues", rawValues_);
}

std::optional<std::size_t> RC_RawString_RCSettings::IndexOf(std::string_view key) const {
  const auto found = std::ranges::find(rawKeys_, key);
  if (found == rawKeys_.end()) return std::nullopt;
  return found - rawKeys_.begin();
}

}  // namespace game
