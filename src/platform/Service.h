#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace platform {

/// The base of an interface to something that the phone does for the game. The interface declares
///
///     static std::unique_ptr<Interface> MakeNative();
///
/// and desktop/ defines it. Making the native one must be cheap and have no effect.
template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Current() { return *Slot(); }

  /// Puts a stand-in in the native one's place, before the game first uses it.
  template <std::derived_from<Interface> StandIn, class... Args>
  static StandIn& Replace(Args&&... args) {
    Slot() = std::make_unique<StandIn>(std::forward<Args>(args)...);
    return static_cast<StandIn&>(*Slot());
  }

 private:
  static std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> slot = Interface::MakeNative();
    return slot;
  }
};

}  // namespace platform
