#pragma once

#include <memory>

#include "GameFlow/GameFlow_SessionFlow.h"
#include "GameFlow/LoadingMode.h"

namespace game {

class LevelSession;

/// The flow of the daily challenges: one puzzle a day, its own session saved in "CalSession.dat"
/// whatever the settings, and a calendar to choose the day.
class GameFlow_Challenge : public GameFlow_SessionFlow {
 public:
  static constexpr auto SAVE_FILE = "CalSession.dat";
  static constexpr auto CHALLENGE_GAME_SCENE = "Game";
  static constexpr auto CHALLENGE_CALENDAR_SCENE = "Calendar";
  static inline bool ForceNewSession = false;

  GameFlow_Challenge() : GameFlow_SessionFlow(GameType::Calendar, SAVE_FILE) {}

  static GameFlow_Challenge* i();
  static GameFlow_Challenge* instance() { return i(); }

  /// Made on first read.
  std::shared_ptr<LevelSession>& ChallengeSession() { return Session(); }

  void Initialize();
  void LoadSession();
  /// Both finish events fire, even for a session that was new, which is left as it is; one that
  /// was not new goes to the history unmerged when `discardOldSession`, and is disposed otherwise.
  void FinishSession(bool discardOldSession);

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

 protected:
  bool AlwaysSaveable() const override { return true; }
  bool DiscardSavesProfile() const override { return true; }
  void AppendHistory(game::Profile& profile, const LevelSession& session) override;
  bool HistoryHolds(const game::Profile& profile, const LevelSession& session) const override;
  void OnDestroyed() override;
};

}  // namespace game
