#pragma once

#include <memory>
#include <vector>

#include "daily/DailyChallenge/DayButton.h"

namespace game {

class LevelSession;

/// One row of the calendar: seven day buttons.
class WeekPanel : public engine::Component {
 public:
  std::vector<engine::Handle<DayButton>> Buttons;

  /// Marks the cell of `session`'s challenge when it is under way in the player's language.
  void Initialize(const CalendarWeek& week, const std::shared_ptr<LevelSession>& session,
                  const CalendarClickAction& ActionClick);
  /// Whether `day` is the challenge that `session` is playing.
  static bool IsCurrentChallenge(const CalendarDay& day,
                                 const std::shared_ptr<LevelSession>& session);

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
