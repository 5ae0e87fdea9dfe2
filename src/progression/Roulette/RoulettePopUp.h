#pragma once

#include "core/GEvent.h"
#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The prize roulette has closed.
struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

/// The full-panel pop-up "RoulettePopUp": the wheel spins to a prize of the table for the
/// player's language and level, which is paid through the chest. Opened by the game controller
/// after a win that raised the roulette track.
class RoulettePopUp : public AdvancedPopUp {
 public:
  static constexpr auto ROULETTE_ADV_POPUP = "RoulettePopUp";

  /// Called at every close, and never cleared.
  static inline engine::Signal<> DoOnClose;

  /// The pop-up; empty while there is none.
  static engine::Handle<RoulettePopUp> i() { return instance_; }

 protected:
  static inline engine::Handle<RoulettePopUp> instance_;
};

}  // namespace game
