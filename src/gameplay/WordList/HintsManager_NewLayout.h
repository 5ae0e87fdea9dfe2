#pragma once

namespace game {

/// The word-list panel that lays out its words anew for each level.
class HintsManager_NewLayout {
 public:
  /// The panel of the level has finished its layout; shared with the scaling panel.
  static inline bool Initialized = false;
};

}  // namespace game
