/*
 * Turns the text of a remote value, or of a built-in default, into the type the caller asks for. A
 * key that the client knows is read by the strict parsers first and by the client's own conversion
 * second. For another key the defaults are searched, in settings that are loaded on demand into
 * the manager's shared pointer. A failure travels up as an empty optional, which GetValue turns
 * into the type's empty value and the source Error.
 */
#include "services/RemoteConfig/RemoteValues.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Trace.h"
#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"

namespace game {
namespace {

using platform::RemoteConfigClient;
using platform::RemoteValue;
using Bytes = std::vector<std::uint8_t>;
using Manager = RemoteConfigManager_Template;

template <class T>
std::string NameOf() {
  return engine::TypeName(typeid(T));
}

// Case does not matter, so "TRUE" and "1" are both true. Another word gives nothing, which sends
// ReadFromClient on to the client's own reading.
std::optional<bool> ParseFlag(std::string_view text) {
  const std::string word = engine::utf8::ToLower(text);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

/// Commas may group the digits before the point. There is no exponent.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  // "1,500.5" passes and becomes 1500.5; "1.500,5" has a comma after the point and ",5" one before
  // the first digit, so both are refused. Without a point the first search starts at npos and
  // finds nothing.
  const bool misplacedComma = text.find(',', text.find('.')) != text.npos ||
                              text.find(',') < text.find_first_of("0123456789");
  if (misplacedComma || text.find_first_of("eE") != text.npos) return std::nullopt;
  std::string digits(text);
  std::erase(digits, ',');
  return engine::ParseNumber<T>(digits);
}

/// Empty if the text is not of that type.
template <class T>
using RCParseResult = std::optional<T>;

template <class T>
RCParseResult<T> TryParseStringValue([[maybe_unused]] std::string_view strVal) {
  // bool is itself an integral type, so it has to be tested before std::integral.
  if constexpr (std::same_as<T, bool>) {
    return ParseFlag(strVal);
  } else if constexpr (std::floating_point<T>) {
    return ParseDecimal<T>(strVal);
  } else if constexpr (std::integral<T>) {
    return engine::ParseNumber<T>(strVal);
  } else if constexpr (std::same_as<T, std::string>) {
    return std::string(strVal);
  } else {
    // Bytes end up here. From the client they are then read by Convert, but a built-in default
    // cannot supply them.
    return std::nullopt;
  }
}

/// The client's own, more lenient reading; nothing if it has none for the type.
template <class T>
std::optional<T> Convert(const RemoteValue& value) {
  if constexpr (std::same_as<T, bool>) {
    return value.AsBool();
  } else if constexpr (std::same_as<T, double>) {
    return value.AsNumber();
  } else if constexpr (std::same_as<T, Bytes>) {
    return Bytes(value.text.begin(), value.text.end());
  } else if constexpr (std::integral<T>) {
    const std::int64_t number = value.AsInteger();
    // A number that T cannot hold is refused, not cut: 3000000000 fits std::int64_t but not a
    // 32-bit int. ReadFromClient catches the exception.
    if (!std::in_range<T>(number)) throw std::out_of_range(value.text);
    return static_cast<T>(number);
  } else {
    // Reached by float: text that ParseDecimal refuses has no second reading and ends in the
    // warning about the type.
    return std::nullopt;
  }
}

template <class T>
std::optional<T> ReadFromClient(const std::string& id, const RemoteValue& value) {
  // The strict parser goes first, so the client's conversion sees only what it refused. A string
  // stops here, since its parse cannot fail.
  if (auto parsed = TryParseStringValue<T>(value.text)) return parsed;
  try {
    if (auto converted = Convert<T>(value)) return converted;
    Trace::LogWarning("RemoteConfig Error: Type " + NameOf<T>() + " Unsuported");
  } catch (const std::invalid_argument&) {
    Trace::LogWarning("RemoteConfig Error: Cannot convert data on " + id + " to " + NameOf<T>());
  } catch (const std::out_of_range&) {
    Trace::LogWarning("RemoteConfig Error: data on " + id + " is not " + NameOf<T>());
  }
  return std::nullopt;
}

void WarnNotFound(const std::string& id) {
  Trace::LogWarning("RemoteConfig Error! " + id + " Cannot be found on the RemoteConfig");
}

// The loaded settings stay in the manager's pointer, so later calls return at the first line.
// After a failed load it is still null and the next call tries again.
bool EnsureSettings(const std::string& id) {
  if (Manager::mySettings) return true;
  Trace::LogWarning("RC: RC Variable " + id +
                    " was called before RC Initialization -> Forcing settings Load to access "
                    "defaults");
  Manager::mySettings =
      engine::Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::kResourceName);
  if (!Manager::mySettings) Trace::LogError("RC: RemoteConfigManager cannot load Defaults!");
  return Manager::mySettings != nullptr;
}

template <class T>
std::optional<T> ReadFromDefaults(const std::string& id) {
  if (!EnsureSettings(id)) return std::nullopt;
  if (const auto* entry = Manager::mySettings->DefaultsDictionary.TryGetValue(id)) {
    // The text comes before the number: for an int, StringValue "12" with IntValue 5 gives 12,
    // while "abc" with 5 gives 5. For other types, text that does not parse ends in the same
    // warning as a missing key.
    if (auto parsed = TryParseStringValue<T>(entry->StringValue)) return parsed;
    if constexpr (std::same_as<T, int>) return entry->IntValue;
  }
  WarnNotFound(id);
  return std::nullopt;
}

}  // namespace

bool RemoteValues::KeyExists(std::string_view id) {
  return std::ranges::count(GetAllKeys(), id) > 0;
}

std::vector<std::string> RemoteValues::GetAllKeys() { return RemoteConfigClient::Current().Keys(); }

RemoteValue RemoteValues::GetValue(std::string_view id) {
  return RemoteConfigClient::Current().Get(id);
}

template <RemoteValueType T>
T RemoteValues::GetValue(const std::string& id, RCValueSource_ex& source) {
  std::optional<T> value;
  if (KeyExists(id)) {
    const RemoteValue raw = GetValue(id);
    value = ReadFromClient<T>(id, raw);
    // The client's source is converted by its number, so RCValueSource_ex must keep its order in
    // step with the client's values.
    source = static_cast<RCValueSource_ex>(raw.source);
  } else {
    value = ReadFromDefaults<T>(id);
    source = RCValueSource_ex::DefaultValue;
  }
  // This has to follow both branches, as it replaces the source they set. The source is the only
  // way for a caller to tell a failed read, which gives 0 for an int, from a real 0.
  if (!value) source = RCValueSource_ex::Error;
  return std::move(value).value_or(T{});
}

// Guards the GetValue that returns a bool. It demands a key that the client knows, so that the
// read after it takes the client's branch and not the defaults.
bool RemoteValues::MayRead(const std::string& id) {
  if (!Manager::isRemoteConfigInitialized) {
    Trace::LogWarning("RemoteConfig Error! The service is not initialised; cannot read " + id);
    return false;
  }
  const bool exists = KeyExists(id);
  if (!exists) WarnNotFound(id);
  return exists;
}

bool RemoteValues::WasRead(const std::string& id, RCValueSource_ex source) {
  if (source != RCValueSource_ex::Error) return true;
  Trace::LogWarning("RemoteConfig Error! " + id + " no es del tipo solicitado");
  return false;
}

// The template's body is in this file alone, so other files can link only to the types
// instantiated here. A type added to RemoteValueType needs its line too.
template std::string RemoteValues::GetValue<std::string>(const std::string&, RCValueSource_ex&);
template int RemoteValues::GetValue<int>(const std::string&, RCValueSource_ex&);
template std::int64_t RemoteValues::GetValue<std::int64_t>(const std::string&, RCValueSource_ex&);
template float RemoteValues::GetValue<float>(const std::string&, RCValueSource_ex&);
template double RemoteValues::GetValue<double>(const std::string&, RCValueSource_ex&);
template bool RemoteValues::GetValue<bool>(const std::string&, RCValueSource_ex&);
template Bytes RemoteValues::GetValue<Bytes>(const std::string&, RCValueSource_ex&);

}  // namespace game
