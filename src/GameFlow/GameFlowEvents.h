#pragma once

#include <string>

#include "GameFlow/GameType.h"
#include "core/GEvent.h"

namespace game {

/// The splash is over and the first screen was chosen.
struct GEvent_GF_AfterSplash : GEvent<GEvent_GF_AfterSplash> {
  GEvent_GF_AfterSplash() { Description = "GameFlow: Finished Splash"; }
};

/// A player started the game for the first time, in the language `lang`.
struct GEvent_GF_NewUser : GEvent<GEvent_GF_NewUser> {
  GEvent_GF_NewUser() { Description = "GE: New User Registered"; }

  std::string lang;
};

/// The app left the foreground (`pause`) or came back.
struct GEvent_GF_AppPause : GEvent<GEvent_GF_AppPause> {
  explicit GEvent_GF_AppPause(bool paused) : pause(paused) {
    Description = std::string("GF: App Pause: ") + (paused ? "True" : "False");
  }

  bool pause = false;
};

struct GEvent_GF_PlayerGoesIntoNewSession : GEvent<GEvent_GF_PlayerGoesIntoNewSession> {
  explicit GEvent_GF_PlayerGoesIntoNewSession(GameType type) : Type(type) {
    Description = "Player Goes Into New Session";
  }

  GameType Type = GameType::Menu;
};

/// A finished session is about to go to the history.
struct GEvent_GF_OnBeforeFinishSession : GEvent<GEvent_GF_OnBeforeFinishSession> {
  explicit GEvent_GF_OnBeforeFinishSession(GameType type) : Type(type) {
    Description = "GF: Player Finished Session (Before)";
  }

  GameType Type = GameType::Menu;
};

struct GEvent_GF_OnAfterFinishSession : GEvent<GEvent_GF_OnAfterFinishSession> {
  explicit GEvent_GF_OnAfterFinishSession(GameType type) : Type(type) {
    Description = "GF: Player Finished Session (After)";
  }

  GameType Type = GameType::Menu;
};

}  // namespace game
