#include "gameplay/Timer/TimerManager.h"

// Placeholders until the timer is built.

namespace game {

void TimerManager::Timer_Start() {}
void TimerManager::Timer_UnPause() { TimerIsActive = true; }
void TimerManager::Timer_Pause(bool, bool, float) { TimerIsActive = false; }
void TimerManager::Timer_Pause() { Timer_Pause(false, false, 0); }
void TimerManager::Timer_Alternate() {}
void TimerManager::Fire_Update(int, int, bool) {}
void TimerManager::Fire_Disable() {}

}  // namespace game
