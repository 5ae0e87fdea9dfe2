#pragma once

#include <optional>
#include <string>

namespace platform {

/// Links that the game was started with or was sent while running, kept until it takes them. They
/// are unchecked outside input. Main thread only.
class LinkInbox {
 public:
  static void Deliver(std::string link);
  /// The oldest link, if one is waiting.
  static std::optional<std::string> Take();
};

}  // namespace platform
