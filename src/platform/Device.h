#pragma once

#include <filesystem>
#include <string>

#include "engine/records/Json.h"

namespace platform {

/// What the game can know of the phone that it runs on. Its clock and zone are engine::Clock's, and
/// its safe area is engine::Screen's.
struct Device {
  /// Filled in before the first scene.
  static Device& Current() {
    static Device current;
    return current;
  }

  /// Such as "es"; empty if unknown.
  std::string language;
  /// Such as "DE"; empty if unknown.
  std::string country;
  bool reachable = true;
  /// How the link service answers a request for a link: "answer", "fail" or "cancel".
  std::string linkService = "answer";
  /// An object of key to value, the address of one, or null.
  engine::Json remoteConfig;
  /// Where saves belong. It may not exist yet.
  std::filesystem::path dataFolder;
};

}  // namespace platform
