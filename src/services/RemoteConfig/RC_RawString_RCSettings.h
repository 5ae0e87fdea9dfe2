#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The texts of the keys that have no model of their own, in the order in which they came.
class RC_RawString_RCSettings final : public KeyedModel<RC_RawString_RCSettings> {
 public:
  static constexpr auto RC_KEY = "RAW";

  RC_RawString_RCSettings();

  /// Throws std::out_of_range if a damaged cache has left keys and values unpaired.
  void SetRawString(std::string key, std::string value);
  /// The key's value, if it has one.
  std::optional<std::string> GetRawKey(std::string_view key) const;
  bool ContainsRawKey(std::string_view key) const { return IndexOf(key).has_value(); }

  void ListFields(engine::FieldList& list);

 private:
  std::optional<std::size_t> IndexOf(std::string_view key) const;

  std::vector<std::string> rawKeys_;
  std::vector<std::string> rawValues_;
};

}  // namespace game
