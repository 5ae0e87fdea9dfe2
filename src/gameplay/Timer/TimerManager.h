#pragma once

#include "core/Time/DateTime.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

namespace Controller {
struct GEvent_Game_Lose_PlayerContinues;
}
struct GEvent_Game_PlayButtonOnPauseClicked;

/// Counts the level's seconds on the time system's ticks, pauses and resumes, and ends a timed
/// level whose time is over.
class TimerManager : public GC_Satellite {
 public:
  /// The count runs.
  static inline bool TimerIsActive = false;

  void Timer_Start();
  void Timer_UnPause();
  /// Ends any drag, and stops the count.
  void Timer_Pause(bool instantUI, bool endGame, float delayUI);
  void Timer_Pause();
  void Timer_Alternate();
  void Fire_Update(int currentSeconds, int max, bool isHint);
  void Fire_Disable();
  /// Tells the game that the time is over, and stops the count.
  void GameOver();

  void RegisterListeners() override;
  void UnRegisterListeners() override;

  /// One second of the time system.
  void Tick(DateTime now);

 private:
  void OnPlayerContinues(const Controller::GEvent_Game_Lose_PlayerContinues&);
  void OnPlayButton(const GEvent_Game_PlayButtonOnPauseClicked&);
  void EndDrags();
  /// The session's seconds and its limit.
  void FireCurrent();
};

}  // namespace game
