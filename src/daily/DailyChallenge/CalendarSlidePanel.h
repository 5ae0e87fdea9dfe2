#pragma once

#include "engine/animation/Curve.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// A panel of the calendar that changes month by sliding: its main element leaves the screen on
/// one side while a spare one, already showing the new month, comes in from the other; then the
/// main element takes the new content and returns to its place, and the spare is hidden again.
class CalendarSlidePanel : public engine::Component {
 public:
  /// Its width is how far the elements travel.
  engine::Handle<engine::Object> CanvasRT;
  float moveTime = 0.35f;
  /// From the elapsed fraction to the travelled one; it may overshoot.
  engine::Curve curve{engine::Easing::SoftInOut};

  float outOfScreenX() const;
  /// Puts the spare element just beyond the right edge (forward) or the left one, at its own y.
  void PositionFakeOutOfScreen(bool forward);
  /// The main element takes the content of the slide that ends.
  virtual void ANIMATOR_FINISHANIM() = 0;

  void ListFields(engine::FieldList& list) override;

 protected:
  virtual engine::Object* MainElement() const = 0;
  virtual engine::Object* SpareElement() const = 0;
  /// The flag of the panel's class, set while its slide runs.
  virtual bool& Happening() const = 0;

  void StartSlide(bool forward);
  void HideSpare();
  /// A slide cut short by leaving the screen would leave its flag set for good, and every later
  /// calendar dead: the panel clears it and puts its elements back.
  void OnDisabled() override;

 private:
  engine::Task Slide(bool forward);

  engine::TaskHandle slide_;
  float mainStartX_ = 0;
  bool sliding_ = false;
};

}  // namespace game
