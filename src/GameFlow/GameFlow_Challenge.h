#pragma once

namespace game {

/// The flow of the daily challenges. Their calendar is not built yet, so its buttons lead nowhere.
class GameFlow_Challenge {
 public:
  /// Opens the calendar.
  static void ChallengeButtonClicked() {}
  /// Opens today's challenge, or the calendar once it is won.
  static void ChallengeButton_Menu_Clicked() {}
};

}  // namespace game
