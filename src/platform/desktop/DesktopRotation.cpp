#include "platform/Rotation.h"

namespace platform {
namespace {

/// A window does not turn, whatever is allowed.
class DesktopRotation final : public Rotation {
 public:
  Pose ScreenPose() override { return Pose::Portrait; }
  bool AutoRotateIsOn() override { return false; }
};

}  // namespace

std::unique_ptr<Rotation> Rotation::MakeNative() { return std::make_unique<DesktopRotation>(); }

}  // namespace platform
