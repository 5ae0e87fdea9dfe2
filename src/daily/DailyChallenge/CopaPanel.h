#pragma once

#include "daily/DailyChallenge/CalendarRecords.h"
#include "engine/objects/Component.h"

namespace game {

/// The content of the cup panel, which is the same for every month.
class CopaPanel : public engine::Component {
 public:
  void Initialize(const CalendarMonth&) {}
};

}  // namespace game
