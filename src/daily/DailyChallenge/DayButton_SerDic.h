#pragma once

#include <memory>
#include <string>

#include "core/SerializableDictionary.h"
#include "daily/DailyChallenge/CalendarRecords.h"
#include "engine/base/Color.h"
#include "engine/base/Handle.h"
#include "engine/records/Record.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Day states as scene files name them, so that a day button's tables read as words.
inline engine::EnumNames<DayStateEnum> NamesOf(DayStateEnum) {
  using enum DayStateEnum;
  return {{"Default", Default},         {"Empty", Empty},       {"LockedBehind", LockedBehind},
          {"LockedAhead", LockedAhead}, {"Unlocked", Unlocked}, {"Beated", Beated},
          {"Selected", Selected}};
}

/// A day button's look by state. A table may lack states; `Default` is then the entry that holds.
using DayButton_SerDic_Colors = SerializableDictionary<DayStateEnum, engine::Color>;
using DayButton_SerDic_BackGrounds =
    SerializableDictionary<DayStateEnum, engine::Handle<engine::Image>>;
/// Declared for scene data; the button reads neither.
using DayButton_SerDic_FontSize = SerializableDictionary<DayStateEnum, int>;
using DayButton_SerDic_String = SerializableDictionary<DayStateEnum, std::string>;

}  // namespace game
