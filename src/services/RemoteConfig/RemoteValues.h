#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RemoteConfigClient.h"

namespace game {

enum class RCValueSource_ex { StaticValue, RemoteValue, DefaultValue, Error };

template <class T>
concept RemoteValueType = std::same_as<T, std::string> || std::same_as<T, int> ||
    std::same_as<T, std::int64_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, bool> || std::same_as<T, std::vector<std::uint8_t>>;

/// The remote-configuration manager's reading of single values. No read throws: one that fails
/// logs why and gives the type's empty value. Numbers are read alike in every language: "1,500.5".
class RemoteValues {
 public:
  /// Whether the client knows the key, which it does not before the first fetch has begun.
  static bool KeyExists(std::string_view id);
  static std::vector<std::string> GetAllKeys();
  static platform::RemoteValue GetValue(std::string_view id);

  /// The client's value, or the built-in default if the client does not know the key.
  template <RemoteValueType T>
  static T GetValue(const std::string& id, RCValueSource_ex& source);
  template <RemoteValueType T>
  static T GetValue(const std::string& id) {
    RCValueSource_ex source{};
    return GetValue<T>(id, source);
  }
  /// Succeeds only with a value of the client's, after the first fetch has ended.
  template <RemoteValueType T>
  static bool GetValue(const std::string& id, T& value) {
    value = T{};
    if (!MayRead(id)) return false;
    RCValueSource_ex source{};
    value = GetValue<T>(id, source);
    return WasRead(id, source);
  }

 private:
  static bool MayRead(const std::string& id);
  static bool WasRead(const std::string& id, RCValueSource_ex source);
};

}  // namespace game
