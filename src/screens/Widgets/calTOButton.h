#pragma once

#include "engine/objects/Component.h"

namespace game {

/// The actions of the buttons that lead to the daily challenges.
class calTOButton : public engine::Component {
 public:
  /// The calendar, a tenth of a second of game time after the tap.
  void LoadLevelsMenu();
  /// Today's challenge, or the calendar once it is won, after the same pause.
  void LoadChallenges_Menu();
  /// The calendar, once the game scene's cover has faded in.
  void LoadChallenge_ForegroundFade();

  void ListActions(engine::ActionTable& table) override;

 private:
  engine::Task OpenCalendarLater();
  engine::Task OpenChallengeLater();
};

}  // namespace game
