#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

/// What the phone knows of where it is, without asking the internet. A call that fails throws.
class Whereabouts : public Service<Whereabouts> {
 public:
  static std::unique_ptr<Whereabouts> MakeNative();

  virtual bool IsInEuropeanUnion() = 0;
  /// The source of the answer, a comma and the country: "sim,ES", "network,FR" or "unknown,".
  virtual std::string SourceAndCountry() = 0;
};

}  // namespace platform
