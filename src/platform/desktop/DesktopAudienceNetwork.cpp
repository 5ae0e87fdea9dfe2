#include "platform/AudienceNetwork.h"

namespace platform {
namespace {

/// No network is reached from a desktop: the options are only kept.
class DesktopAudienceNetwork final : public AudienceNetwork {
 public:
  void SetDataProcessingOptions(DataProcessingOptions options) override {
    options_ = std::move(options);
  }
  const DataProcessingOptions& Options() const override { return options_; }

 private:
  DataProcessingOptions options_;
};

}  // namespace

std::unique_ptr<AudienceNetwork> AudienceNetwork::MakeNative() {
  return std::make_unique<DesktopAudienceNetwork>();
}

}  // namespace platform
