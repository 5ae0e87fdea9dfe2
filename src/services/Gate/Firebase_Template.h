#pragma once

#include <atomic>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/Signal.h"
#include "platform/ServiceCheck.h"

namespace game {

/// The service gate. The crash reporter, analytics, remote configuration and links may be used only
/// once its check has found them available. It never logs through Trace, which reports through it.
class Firebase_Template : public SingletonPersistant<Firebase_Template> {
 public:
  using Status = platform::ServiceCheck::Status;

  static inline std::atomic<bool> DependenciesValid = false;
  /// From the start of a check until its answer.
  static inline bool Checking = false;
  /// Raised after every check, and then, if it succeeded, OnDependenciesValid.
  static inline engine::Signal<Status> OnDependenciesChecked;
  static inline engine::Signal<> OnDependenciesValid;

  /// Runs the check. `callback` is called on the main thread when it has answered, either way.
  virtual void Initialize(std::function<void()> callback);

  /// From any thread: runs the action at once if the gate is valid, and otherwise keeps it until
  /// then, which may be never. Without a gate it is dropped.
  static void DoFirebaseAction(std::function<void()> act);
  void WaitDependencies(std::function<void()> act);

  static bool IsPlayServicesAvailable() { return true; }
};

}  // namespace game
