#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/tasks/Task.h"
#include "platform/Service.h"

namespace platform {

/// One value of the remote configuration, as a text.
struct RemoteValue {
  /// `Static` is that of the empty value of an unknown key.
  enum class Source { Static, Remote, Default };

  std::string text;
  Source source = Source::Static;

  /// These throw std::invalid_argument for a text of another form. A flag may be "yes" or "on" too.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
};

/// Fetches the values by which the game is tuned from afar. Fetched values count only once they are
/// activated, and then, in later runs too, until others are. Main thread only.
class RemoteConfigClient : public Service<RemoteConfigClient> {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  struct FetchInfo {
    engine::Instant time;
    bool succeeded = false;
    std::string failureReason;
    /// The service refuses another fetch before this.
    engine::Instant throttledUntil;
  };

  static std::unique_ptr<RemoteConfigClient> MakeNative();

  /// The values of the keys that the service does not set.
  virtual void SetDefaults(Values defaults) = 0;
  /// Gets values that are no older than `cacheExpiry`. It always ends, within seconds.
  virtual engine::Task Fetch(std::chrono::seconds cacheExpiry) = 0;
  /// Of the fetch that ended last.
  virtual FetchInfo Info() const = 0;
  virtual void Activate() = 0;

  /// Those of the defaults and of the active values.
  virtual std::vector<std::string> Keys() const = 0;
  virtual RemoteValue Get(std::string_view key) const = 0;
};

}  // namespace platform
