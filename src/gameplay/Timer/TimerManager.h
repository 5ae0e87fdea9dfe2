#pragma once

#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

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
};

}  // namespace game
