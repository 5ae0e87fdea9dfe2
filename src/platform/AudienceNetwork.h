#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// The audience network's data-use options, which it must have before the ad service starts.
/// Main thread only.
class AudienceNetwork : public Service<AudienceNetwork> {
 public:
  /// An empty list of options puts no limit on the use of the player's data.
  struct DataProcessingOptions {
    std::vector<std::string> options;
    int country = 0;
    int state = 0;

    bool operator==(const DataProcessingOptions&) const = default;
  };

  static std::unique_ptr<AudienceNetwork> MakeNative();

  virtual void SetDataProcessingOptions(DataProcessingOptions options) = 0;
  /// The options last set; none limit until they are set.
  virtual const DataProcessingOptions& Options() const = 0;
};

}  // namespace platform
