#pragma once

#include "engine/base/Signal.h"

namespace game {

/// The full-panel pop-up "LosePopUp" of a timed level whose time ran out.
class LosePopUp {
 public:
  /// What declining does, and what continuing does; the opener subscribes both.
  static inline engine::Signal<> OnPopUp_Restart;
  static inline engine::Signal<> OnPopUp_Continue;
};

}  // namespace game
