#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// Opens an address in the browser or in the app store. Main thread only.
class Opener : public Service<Opener> {
 public:
  static constexpr std::string_view kStoreScheme = "market";

  static std::unique_ptr<Opener> MakeNative();

  /// Returns at once, and does not tell whether anything opened. Addresses may come from outside,
  /// so nothing happens for any scheme but http, https and the store's, nor for an address with a
  /// blank or a control character in it.
  void Open(const std::string& address);

 protected:
  enum class Target { Browser, Store };

  virtual void Launch(Target target, const std::string& address) = 0;
};

/// Opens nothing, for when no person is playing.
class RecordingOpener final : public Opener {
 public:
  /// Those that were not refused, in order.
  std::vector<std::string> addresses;

 private:
  void Launch(Target, const std::string& address) override { addresses.push_back(address); }
};

}  // namespace platform
