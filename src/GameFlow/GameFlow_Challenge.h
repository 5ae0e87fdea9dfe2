#pragma once

#include <memory>

#include "GameFlow/LoadingMode.h"
#include "engine/objects/Component.h"

namespace game {

class LevelSession;

/// The flow of the daily challenges: one puzzle a day, its own session saved in "CalSession.dat"
/// whatever the settings, and a calendar to choose the day.
class GameFlow_Challenge : public engine::Component {
 public:
  static constexpr auto SAVE_FILE = "CalSession.dat";
  static constexpr auto CHALLENGE_GAME_SCENE = "Game";
  static constexpr auto CHALLENGE_CALENDAR_SCENE = "Calendar";
  static inline bool ForceNewSession = false;

  static GameFlow_Challenge* i();
  static GameFlow_Challenge* instance() { return i(); }

  /// Made on first read.
  std::shared_ptr<LevelSession>& ChallengeSession();

  void Initialize();
  void LoadSession();
  void FinishSession(bool discardOldSession);
  void SessionDispose();
  void SessionDiscard(bool Store);
  void MergeSessionToProfile();
  void StoreSession();
  virtual void SaveAndQuit();

  /// `CalLevelID` is the day of the year.
  void GoToChallenge(int CalLevelID, int year, LoadingMode loadingMode);
  void BackToCalendar(bool Discard);
  void ChangeSceneToCalendarScene();
  /// Opens the calendar.
  static void ChallengeButtonClicked();
  /// Opens today's challenge, or the calendar once it is won.
  static void ChallengeButton_Menu_Clicked();
  bool IsTodayChallengeBeated();
  bool IsChallengeBeated(int DayOfYear, int Year);
  static bool isCalendarScene();
  int GetAmountOfCalendarGamesWon();
  int GetAmountOfCalendarGamesWon_unique();
};

}  // namespace game
