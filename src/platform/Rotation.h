#pragma once

#include <string_view>

#include "platform/Service.h"

namespace platform {

/// How the screen turns with the phone.
class Rotation : public Service<Rotation> {
 public:
  enum class Pose { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

  /// The poses that the screen may take.
  struct Allowed {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;

    bool operator==(const Allowed&) const = default;
  };

  static std::unique_ptr<Rotation> MakeNative();

  virtual Pose ScreenPose() = 0;
  /// The player's own setting. Throws if it cannot be read.
  virtual bool AutoRotateIsOn() = 0;

  Allowed allowed{.portrait = true};
  /// The screen turns by itself, among the allowed poses.
  bool automatic = false;
};

constexpr std::string_view NameOf(Rotation::Pose pose) {
  constexpr std::string_view kNames[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                         "LandscapeRight"};
  return kNames[static_cast<int>(pose)];
}

}  // namespace platform
