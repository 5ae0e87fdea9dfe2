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
  /// The operating system's own description. The notifications start only on a version that has
  /// them, as this one does.
  std::string system = "Android OS 14 / API-34 (desktop)";
  /// How the store's rating prompt answers: "answer" shows it, "fail" fails to prepare it.
  std::string reviewService = "answer";
  /// How the ad service answers.
  struct AdService {
    /// Its start: "answer" at once, or "late".
    std::string start = "answer";
    /// Each load: "answer", "fail" or "late".
    std::string load = "answer";
    /// Each show: "answer" or "fail".
    std::string show = "answer";
    /// Where its callbacks come from: "main", or "worker" for another thread.
    std::string thread = "main";
  };
  AdService adService;
  /// An object of key to value, the address of one, or null.
  engine::Json remoteConfig;
  /// Where saves belong. It may not exist yet.
  std::filesystem::path dataFolder;
};

}  // namespace platform
