/*
 * Runs the slide as a task resumed once a frame, moving the main and spare elements together
 * between positions fixed at its start. StartSlide raises the class's flag first, and the flag
 * stays up until the main element has its new content and is back in place. OnDisabled makes the
 * same cleanup when the panel goes away in mid-slide, without handing over the content.
 */
#include "daily/DailyChallenge/CalendarSlidePanel.h"

#include "core/Extensions/Rectangles.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {

float CalendarSlidePanel::outOfScreenX() const {
  return CanvasRT ? Extensions::GetWidth(CanvasRT->transform) : 0;
}

void CalendarSlidePanel::PositionFakeOutOfScreen(bool forward) {
  if (auto* spare = SpareElement())
    spare->transform.position.x = forward ? outOfScreenX() : -outOfScreenX();
}

void CalendarSlidePanel::HideSpare() {
  if (auto* spare = SpareElement()) spare->SetActive(false);
}

void CalendarSlidePanel::StartSlide(bool forward) {
  Happening() = true;
  sliding_ = true;
  slide_ = Start(Slide(forward));
}

engine::Task CalendarSlidePanel::Slide(bool forward) {
  auto* main = MainElement();
  auto* spare = SpareElement();
  if (spare) spare->SetActive(true);
  PositionFakeOutOfScreen(forward);
  const float width = outOfScreenX();
  const float spareStart = forward ? width : -width;
  const float spareEnd = 0;
  // Remembered in a field, not a local, because OnDisabled needs it after stopping the task.
  mainStartX_ = main ? main->transform.position.x : 0;
  const float mainEnd = forward ? -width : width;
  const auto place = [&](float mainX, float spareX) {
    if (main) main->transform.position.x = mainX;
    if (spare) spare->transform.position.x = spareX;
  };
  float elapsed = 0;
  while (true) {
    // The last step may pass the end: at 0.2 s a frame and 0.35 s in all, the second asks the
    // curve for 0.4 / 0.35 = 1.14. The other branch then sets the exact ends. A moveTime of 0 goes
    // straight there, so nothing is divided by it.
    if (elapsed < moveTime) {
      elapsed += engine::Time::Delta();
      const float f = curve.At(elapsed / moveTime);
      place(mainStartX_ + (mainEnd - mainStartX_) * f, spareStart + (spareEnd - spareStart) * f);
      co_await engine::NextFrame();
    } else {
      place(mainEnd, spareEnd);
      co_await engine::NextFrame();
      break;
    }
  }
  // The content changes while the flag is still up, since an override may test it. The main
  // element returns with no frame in between, so the swap doesn't show.
  ANIMATOR_FINISHANIM();
  place(mainStartX_, spareStart);
  HideSpare();
  sliding_ = false;
  Happening() = false;
}

void CalendarSlidePanel::OnDisabled() {
  // Without a slide, mainStartX_ may still be 0 and would misplace the main element.
  if (!sliding_) return;
  slide_.Stop();
  sliding_ = false;
  if (auto* main = MainElement()) main->transform.position.x = mainStartX_;
  HideSpare();
  Happening() = false;
}

void CalendarSlidePanel::ListFields(engine::FieldList& list) {
  list("CanvasRT", CanvasRT);
  list("moveTime", moveTime);
  list("curve", curve);
}

}  // namespace game
