/*
 * Turns the time system's ticks into played seconds, which are kept in the session's TimeTaken
 * rather than here, and broadcasts each change as an event. The static TimerIsActive gates the
 * count: pausing and resuming flip it and announce the new state. When a timed level passes its
 * limit, the tick leads to the game-over event, and then to a pause marked as the end of the game
 * unless the level is won.
 */
#include "gameplay/Timer/TimerManager.h"

#include "core/TimeRegionSystem/TimeSystem.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"

namespace game {

void TimerManager::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  TimeSystem::OnTimerUpdate.Add(this, &TimerManager::Tick);
  Controller::GEvent_Game_Lose_PlayerContinues::RegisterListener(this,
                                                                 &TimerManager::OnPlayerContinues);
  GEvent_Game_PlayButtonOnPauseClicked::RegisterListener(this, &TimerManager::OnPlayButton);
}

void TimerManager::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  TimeSystem::OnTimerUpdate.Remove(this, &TimerManager::Tick);
  Controller::GEvent_Game_Lose_PlayerContinues::UnregisterListener(
      this, &TimerManager::OnPlayerContinues);
  GEvent_Game_PlayButtonOnPauseClicked::UnregisterListener(this, &TimerManager::OnPlayButton);
}

// Only announces the start; TimerIsActive stays as it was, so counting still depends on
// Timer_UnPause.
void TimerManager::Timer_Start() {
  GEvent_Game_TimerStart event;
  event.Description = "Game: Iniciando 'Cuenta a tras' por animación";
  event.FireEvent();
}

void TimerManager::Timer_UnPause() {
  // Set before the event fires, so that a listener reading the flag agrees with IsActive.
  TimerIsActive = true;
  GEvent_Game_TimerStateChanged event;
  event.IsActive = true;
  event.Description = "Game: Estado de tiempo cambiado: Play";
  event.FireEvent();
}

void TimerManager::Timer_Pause(bool instantUI, bool endGame, float delayUI) {
  EndDrags();
  // Sends the current seconds while the flag is still true, ahead of the state change.
  FireCurrent();
  TimerIsActive = false;
  GEvent_Game_TimerStateChanged event;
  event.InstantUI = instantUI;
  event.EndGame = endGame;
  event.DelayUI = delayUI;
  event.IsActive = false;
  event.Description = "Game: Estado de tiempo cambiado: Pause";
  event.FireEvent();
}

void TimerManager::Timer_Pause() { Timer_Pause(false, false, 0); }

void TimerManager::Timer_Alternate() {
  if (TimerIsActive) {
    Timer_Pause();
  } else {
    Timer_UnPause();
  }
}

void TimerManager::Fire_Update(int currentSeconds, int max, bool isHint) {
  GEvent_Game_TimerUpdate event;
  event.currentTime = currentSeconds;
  event.maxTime = max;
  event.isHint = isHint;
  event.Description = "Game: Timer Update";
  event.FireEvent();
}

void TimerManager::Fire_Disable() {
  GEvent_Game_DisableTimer event;
  event.FireEvent();
}

void TimerManager::Tick(DateTime) {
  const auto session = currentSession();
  if (!session || session->NewSession || !GameController::GameStartedFirstTime) return;
  // After a continue the seconds stay frozen and the limit check below is skipped, so an exceeded
  // limit cannot end the level again.
  if (session->PlayerContinuedAfterLose) {
    FireCurrent();
    return;
  }
  if (TimerIsActive) {
    ++session->TimeTaken;
    FireCurrent();
  }
  // The limit is passed, not reached: the display shows 0 for one tick first.
  const bool timed = session->puzzle && session->puzzle->PuzzleParameters.Mode() == GameMode::Timed;
  // With a limit of 60, the tick that reaches 60 only updates the display, and the next one, at
  // 61, ends the game. Requiring TimerIsActive keeps a paused level from ending again on later
  // ticks.
  if (timed && TimerIsActive &&
      session->TimeTaken > session->puzzle->PuzzleParameters.Time_Seconds) {
    GameOver();
  }
}

void TimerManager::GameOver() {
  const auto session = currentSession();
  GEvent_Game_TimerGameOver event;
  event.Session = session;
  event.Description = "TimerManager: Time is over!";
  event.FireEvent();
  // Tested after the event, so changes made by its handlers count; a timer they already paused is
  // not paused twice.
  if (session && !session->PlayerWon() && !session->NewSession && TimerIsActive) {
    Timer_Pause(false, true, 0);
  }
}

void TimerManager::OnPlayerContinues(const Controller::GEvent_Game_Lose_PlayerContinues&) {
  FireCurrent();
  Timer_UnPause();
}

void TimerManager::OnPlayButton(const GEvent_Game_PlayButtonOnPauseClicked&) { Timer_UnPause(); }

void TimerManager::EndDrags() {
  Letter::Force_EndDrag();
  DragDropGrid::ForceStop();
}

void TimerManager::FireCurrent() {
  const auto session = currentSession();
  if (!session) return;
  // Without a puzzle the limit is sent as 0.
  const int limit = session->puzzle ? session->puzzle->PuzzleParameters.Time_Seconds : 0;
  Fire_Update(session->TimeTaken, limit, false);
}

}  // namespace game
