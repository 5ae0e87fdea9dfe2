#include "platform/ServiceCheck.h"

namespace platform {
namespace {

/// The desktop's services are all part of the program, so none can be missing.
class DesktopServiceCheck final : public ServiceCheck {
 public:
  void Run(std::function<void(Status)> answer) override { answer(Status::Available); }
};

}  // namespace

std::unique_ptr<ServiceCheck> ServiceCheck::MakeNative() {
  return std::make_unique<DesktopServiceCheck>();
}

}  // namespace platform
