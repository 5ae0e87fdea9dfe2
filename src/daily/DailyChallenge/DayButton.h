#pragma once

#include <functional>
#include <string>

#include "daily/DailyChallenge/CalendarRecords.h"
#include "daily/DailyChallenge/DayButton_SerDic.h"
#include "engine/objects/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// What a calendar cell calls with its day when it is tapped.
using CalendarClickAction = std::function<void(const CalendarDay_Week&)>;

/// One cell of the calendar: the day's number and a background, both looked up by the day's state.
/// Open and won days pass their day to the click action; a locked day only plays its sound.
class DayButton : public engine::Component {
 public:
  engine::Handle<engine::Text> NumberText;
  std::string Sound_OK_Alias;
  std::string Sound_Locked_Alias;
  /// Shows the cell's `levelID` in place of the day of the month.
  bool useLevelIDForText = false;
  DayButton_SerDic_Colors TextColors;
  DayButton_SerDic_Colors BackColors;
  DayButton_SerDic_BackGrounds BackGrounds;

  /// This cell is the challenge in progress, drawn `Selected`.
  bool _currentChallenge = false;
  /// May be empty: such a cell is only shown.
  CalendarClickAction ClickAction;
  CalendarDay_Week myDay;
  bool hasDay = false;
  /// The model's state; `Selected` is only ever drawn.
  DayStateEnum myState = DayStateEnum::Default;

  void Initialize(const CalendarDay_Week& day, bool currentChallenge,
                  CalendarClickAction clickAction);
  void SetText(DayStateEnum state);
  void SetBack(DayStateEnum state);
  /// The cell's tap.
  void Click();
  void PlayClickSound();
  static void PlaySound(const std::string& alias);
  /// Highlights this cell when another one reports a tap on the same date.
  void OnClickRecievedFromOtherInstances(const CalendarDay_Week& day);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void Show(DayStateEnum state);
};

}  // namespace game
