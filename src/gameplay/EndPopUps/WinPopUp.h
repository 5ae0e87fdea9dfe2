#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace game {

/// The full-panel pop-up "WinPopUp" that closes a won level.
class WinPopUp {
 public:
  /// Called when the pop-up closes; the opener subscribes its continuation first.
  static inline engine::Signal<> OnPopUpClose;
  /// Set by the opener: the game type's heading, seconds played, and found "/" listed.
  static inline std::string Text;
  static inline int TimeTaken = 0;
  static inline std::string WordsFound;

  /// The pop-up shown last; null while there is none.
  static WinPopUp* i() { return instance_; }

 protected:
  static inline WinPopUp* instance_ = nullptr;
};

}  // namespace game
