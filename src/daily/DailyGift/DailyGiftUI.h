#pragma once

#include <optional>

#include "core/Time/DateTime.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "ui/Buttons/TButton.h"

namespace game {

/// The home screen's gift: a button while the gift is ready, otherwise the time until the next.
class DailyGiftUI : public engine::Component {
 public:
  /// Refreshes on every tick of the time system.
  bool Auto_CheckWithTime_System = true;
  engine::Handle<engine::Object> GiftReadyText;
  engine::Handle<engine::Object> GiftReadyButton;
  engine::Handle<engine::Object> GiftNotReadyText;
  engine::Handle<engine::Text> TimerText;
  engine::Handle<TButton> CheatButton;
  bool OpenPopUp = true;
  /// The last answer.
  std::optional<bool> isGiftRdy;

  /// Bound to the button: opens the gift's pop-up.
  void GetGift();
  void Refresh();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTick(DateTime) { Refresh(); }
  void Show(bool ready);
};

}  // namespace game
