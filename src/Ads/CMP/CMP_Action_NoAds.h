#pragma once

namespace game {

/// The consent action that switches ads off.
class CMP_Action_NoAds {
 public:
  /// Holds for the rest of the run, and is never saved.
  static inline bool NoAds = false;
};

}  // namespace game
