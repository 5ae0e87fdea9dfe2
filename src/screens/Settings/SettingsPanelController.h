#pragma once

#include "engine/base/Signal.h"

namespace game {

/// The settings screen, the full-panel pop-up "SettingsPopUp".
class SettingsPanelController {
 public:
  /// Called once after the panel has closed, with whether the player asked to go back to the
  /// menu; then cleared.
  static inline engine::Signal<bool> DoOnClose;
};

}  // namespace game
