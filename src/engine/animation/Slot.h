#pragma once

#include <memory>
#include <variant>

#include "engine/objects/Object.h"

namespace engine {

/// One number or flag that a clip can drive. A flag reads as 0 or 1.
class Slot {
 public:
  /// An object stands for its active flag, and a component for its enabled flag.
  using Target = std::variant<float*, bool*, Object*, Component*>;

  Slot(const Tracked& owner, Target target) : life_(owner.Life()), target_(target) {}

  /// Only a slot that exists may be read or written.
  bool Exists() const { return !life_.expired(); }
  bool Is(Target target) const { return Exists() && target_ == target; }
  bool Is(const Slot& other) const { return other.Exists() && Is(other.target_); }

  float Get() const;
  /// May run hooks, and they may destroy this slot.
  void Set(float value) const;

 private:
  std::weak_ptr<const void> life_;
  Target target_;
};

}  // namespace engine
