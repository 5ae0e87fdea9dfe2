#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/objects/Component.h"

namespace game {

/// Runs actions on the main thread, one a frame, in the order they came, while a component is
/// live to run them.
class ChangeThreadEditor final : public engine::Component {
 public:
  /// From any thread.
  static void ChangeThread(std::function<void()> act);

 protected:
  void OnUpdate() override;

 private:
  static inline std::mutex lock_;
  /// Made on first use.
  static inline std::unique_ptr<std::deque<std::function<void()>>> queue_;
};

}  // namespace game
