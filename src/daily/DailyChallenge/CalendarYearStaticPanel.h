#pragma once

#include "daily/DailyChallenge/CalendarSlidePanel.h"
#include "ui/Localization/Language.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The label of the shown month and year ("March 2026"), which slides with the grid and follows
/// the language at once.
class CalendarYearStaticPanel : public CalendarSlidePanel {
 public:
  static inline bool AnimationHappening = false;

  engine::Handle<engine::Text> MainYearText;
  engine::Handle<engine::Object> MainYearTransform;
  engine::Handle<engine::Text> FakeYearText;
  engine::Handle<engine::Object> FakeYearTransform;

  static std::string Label(int Year, int Month);
  void ChangeMainPanelInstant(int Year, int Month);
  void Init(int Year, int Month);
  void Animate(bool forward, int Year, int Month);
  void ANIMATOR_FINISHANIM() override;
  void languageChangedListener(Language);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override { HideSpare(); }
  engine::Object* MainElement() const override { return MainYearTransform.Get(); }
  engine::Object* SpareElement() const override { return FakeYearTransform.Get(); }
  bool& Happening() const override { return AnimationHappening; }

 private:
  int month = 1;
  int year = 2021;
};

}  // namespace game
