#pragma once

#include <functional>

#include "daily/DailyGift/DailyGiftRecords.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"

namespace game {

/// A developers' widget for the daily gift: one look while the gift is ready, another with a
/// countdown while it is not. Nothing starts it: it moves only when its operations are called.
class Test_DailyGiftWG final : public engine::Component {
 public:
  engine::Handle<engine::Object> ActiveGO;
  engine::Handle<engine::Object> DisabledGO;
  engine::Handle<engine::Text> ClockText;

  void UpdateUI(bool active);
  /// Shows the time to the next gift; true when less than a second remains.
  bool UpdateClock();
  /// Asks the daily gift whether it is ready, shows the answer, then runs `after`.
  void UpdateData(std::function<void()> after = {});
  void GetGift();
  void giftRecieved_listener(const DailyGift& gift);
  /// Each second of game time, asks again once the countdown has run out, and now and then anyway.
  engine::Task _clockUpdater();

  void _Debug_Cheat() {}
  void _Debug_OpenDailyGiftPopUp() {}
  void _Debug_Cheat_Calendar() {}

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override {}
  void OnDisabled() override {}
};

}  // namespace game
