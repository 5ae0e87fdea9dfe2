#pragma once

#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// Which screen leads to which.
struct GameFlowSettings final : KeyedModel<GameFlowSettings> {
  static constexpr auto RC_KEY = "GAME_FLOW";

  /// A new player starts in a level if this is 0, and in the menu otherwise.
  int NO_SESSION_FIRST_SCREEN = 0;
  /// Seconds until the win pop-up moves on by itself; 0 for never.
  int WIN_POPUP_AUTO_CONTINUE = 0;
  /// Above 0, phrases take the menu's large button from the challenge, where there are any.
  int MENU_SWAP_CHALLENGE_N_PHRASES = 1;

  void ListFields(engine::FieldList& list) {
    list("NO_SESSION_FIRST_SCREEN", NO_SESSION_FIRST_SCREEN);
    list("WIN_POPUP_AUTO_CONTINUE", WIN_POPUP_AUTO_CONTINUE);
    list("MENU_SWAP_CHALLENGE_N_PHRASES", MENU_SWAP_CHALLENGE_N_PHRASES);
  }
};

}  // namespace game
