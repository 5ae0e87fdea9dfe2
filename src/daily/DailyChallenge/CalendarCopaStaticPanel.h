#pragma once

#include "daily/DailyChallenge/CalendarSlidePanel.h"
#include "daily/DailyChallenge/CopaPanel.h"

namespace game {

/// The cup under the grid, which slides with it.
class CalendarCopaStaticPanel : public CalendarSlidePanel {
 public:
  static inline bool AnimationHappening = false;

  engine::Handle<CopaPanel> MainCopaPanel;
  engine::Handle<engine::Object> MainCopaTransform;
  engine::Handle<CopaPanel> FakeCopaPanel;
  engine::Handle<engine::Object> FakeCopaTransform;

  /// Lays every canvas out at once and hides the spare cup.
  void Init(const CalendarMonth& month);
  /// Only while the panel is shown and not sliding already.
  void Animate(bool forward, const CalendarMonth& month);
  void ChangeMainPanelInstant(const CalendarMonth&) {}
  void ANIMATOR_FINISHANIM() override {}

  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Object* MainElement() const override { return MainCopaTransform.Get(); }
  engine::Object* SpareElement() const override { return FakeCopaTransform.Get(); }
  bool& Happening() const override { return AnimationHappening; }

 private:
  CalendarMonth cachedMonth;
};

}  // namespace game
