#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The fields that an animator holds, each with the value that it goes back to when it is let go.
/// Writing a field may run hooks; they may call Release.
class Pose {
 public:
  /// Takes the fields that a clip drives, and lets go of the others unless told to keep them. A
  /// track that does not fit the tree is logged and left out. The clip must outlive its use here.
  void Follow(const AnimationClip& clip, Object& root, bool keepOthers);
  /// Writes the clip's values at that time.
  void Show(float time);
  void Release();

 private:
  struct Hold {
    Slot slot;
    /// Null for a field that is only kept.
    const Track* track;
    std::size_t part;
    float rest = slot.Get();
    float written = rest;

    /// Whatever other code has written meanwhile is the value to go back to.
    void NoteOutsideChange();
  };

  static std::vector<Hold> HoldsFor(const AnimationClip& clip, Object& root);
  static void LetGo(std::vector<Hold> holds);

  std::vector<Hold> holds_;
};

}  // namespace engine
