/*
 * Runs the fades of the screen and of pop-ups as tasks on their own components. A delayed fade
 * first starts a waiting task, whose callback starts the real fade if its component still exists.
 * Plain fades move a canvas group's alpha, while fake ones move a cover in front of the content,
 * so there a cover of 0 means fully visible content. The virtual task methods do the timing, and
 * the public methods prepare the state before starting them.
 */
#include "ui/Fades/FadeCanvas.h"

#include <stdexcept>

#include "engine/objects/References.h"
#include "ui/Fades/FadeTasks.h"

namespace game {

void FadeCanvas::ListFields(engine::FieldList& list) {
  Singleton::ListFields(list);
  list("myCG", myCG);
  list("UseFakeInstead", UseFakeInstead);
  list("disabler", disabler);
}

void FadeCanvas::Validate() {
  if (!disabler) throw std::invalid_argument("disabler: name the graphics that a full fade hides");
}

std::function<void(float)> FadeCanvas::Wrap(std::function<void(float)> After) {
  // Holds its own copy of the handle instead of this canvas. The graphics stay on at a final alpha
  // of 0.4 and go off at 1.
  return [disabler = disabler, After = std::move(After)](float alpha) {
    if (disabler) disabler->SetGraphics(alpha < 1);
    if (After) After(alpha);
  };
}

void FadeCanvas::FadeTo(float from, float to, float timeToFade, std::function<void(float)> After) {
  auto wrapped = Wrap(std::move(After));
  // An earlier fade that ended at 1 left the graphics off; they must be on to be seen during this
  // one.
  if (disabler) disabler->SetGraphics(true);
  if (FadesFake()) {
    myFakeCanvas()->FadeTo(from, to, timeToFade, std::move(wrapped));
  } else {
    Start(fadeTo(from, to, timeToFade, std::move(wrapped)));
  }
}

void FadeCanvas::WaitAndFadeTo(float from, float to, float timeToFade, float waitTime,
                               std::function<void(float)> After) {
  auto wrapped = Wrap(std::move(After));
  // The choice between the fake and the plain fade is made now; changing UseFakeInstead during the
  // wait has no effect on it.
  const engine::Handle<FakeFadeCanvas> fake = FadesFake() ? myFakeCanvas() : nullptr;
  const engine::Handle<FadeCanvas> self = *this;
  Start(WaitFor(waitTime, [=] {
    // A fake canvas that has gone since leaves the fade to this one.
    if (fake) {
      fake->FadeTo(from, to, timeToFade, wrapped);
    } else if (self) {
      self->Start(self->fadeTo(from, to, timeToFade, wrapped));
    }
  }));
}

// Leaves the disabler's graphics to the fades: nothing here switches them on or off.
void FadeCanvas::SetAlpha(float alpha) {
  if (FadesFake()) {
    myFakeCanvas()->SetAlpha(alpha);
  } else if (myCG) {
    myCG->alpha = alpha;
  }
}

engine::Task FadeCanvas::fadeTo(float from, float to, float time,
                                std::function<void(float)> After) {
  return fades::PlainFade(myCG, from, to, time, std::move(After));
}

engine::Task FadeCanvas::WaitFor(float time, std::function<void()> act) {
  return fades::Wait(time, std::move(act));
}

void FadePopUp::FadeTo(float from, float to, float timeToFade, float waitTime,
                       std::function<void()> After) {
  const engine::Handle<FadePopUp> self = *this;
  Start(waitFor(waitTime, [=] {
    // A pop-up that is gone after the wait gets no fade, and After is not called.
    if (self) self->Start(self->fadeTo(from, to, timeToFade, After));
  }));
}

void FadePopUp::FadeTo(float from, float to, float timeToFade, std::function<void()> After) {
  Start(fadeTo(from, to, timeToFade, std::move(After)));
}

void FadePopUp::WaitFor(float waitTime, std::function<void()> act) {
  Start(waitFor(waitTime, std::move(act)));
}

void FadePopUp::SetAlpha(float alpha) {
  if (myCG) myCG->alpha = alpha;
}

engine::Task FadePopUp::fadeTo(float from, float to, float time, std::function<void()> After) {
  // The final alpha is dropped, since After takes no argument here.
  return fades::PlainFade(myCG, from, to, time, [After = std::move(After)](float) {
    if (After) After();
  });
}

engine::Task FadePopUp::waitFor(float time, std::function<void()> act) {
  return fades::Wait(time, std::move(act));
}

void FakeFadePopUp::ListFields(engine::FieldList& list) {
  list("FakeBackground", FakeBackground);
  list("myCG", myCG);
}

void FakeFadePopUp::OnEnabled() {
  alpha(0);
  ShowCover(true);
}

void FakeFadePopUp::SetBG() {
  if (!FakeBackground) return;
  // Only an image has a sprite to replace; any other graphic gets just the colour.
  if (auto* image = FakeBackground->As<engine::Image>()) {
    image->sprite = FakeFadeCanvas::BackgroundSprite();
  }
  const engine::Color real = FakeFadeCanvas::RealBGColor();
  engine::Color& cover = FakeBackground->color;
  // The cover's own alpha is kept, because it holds the progress of the fade.
  cover = {real.r, real.g, real.b, cover.a};
}

void FakeFadePopUp::SetAlpha(float a) {
  // The argument is the visibility of the content: 0.3 gives a cover of 0.7, and 1 gives 0, which
  // also switches the cover's object off.
  const float cover = fades::Clamp01(1 - a);
  alpha(cover);
  ShowCover(cover > 0);
}

void FakeFadePopUp::FadeTo_Wait(float from, float to, float timeToFade, bool fadeAfterCanvas,
                                float waitTime, std::function<void(float)> After) {
  // Hides the content at once, so it does not show during the wait.
  if (myCG) myCG->alpha = 0;
  const engine::Handle<FakeFadePopUp> self = *this;
  Start(waitFor(waitTime, [=] {
    if (self) self->FadeTo(from, to, timeToFade, fadeAfterCanvas, After);
  }));
}

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas,
                           std::function<void(float)> After) {
  SetBG();
  // The content stays hidden until fadeTo has put the cover in place, including the time the
  // screen's own fade takes.
  if (myCG) myCG->alpha = 0;
  const auto screen = FakeFadeCanvas::i();
  if (fadeAfterCanvas && screen) {
    const engine::Handle<FakeFadePopUp> self = *this;
    // The screen's cover runs the other way from its arguments, so this takes it from `from` to
    // `to`; then the pop-up's own cover follows.
    screen->FadeTo(to, from, timeToFade, [=](float) {
      if (self) self->Start(self->fadeTo(from, to, timeToFade, After));
    });
  } else {
    Start(fadeTo(from, to, timeToFade, std::move(After)));
  }
}

void FakeFadePopUp::WaitFor(float waitTime, std::function<void()> act) {
  Start(waitFor(waitTime, std::move(act)));
}

engine::Task FakeFadePopUp::fadeTo(float from, float to, float time,
                                   std::function<void(float)> After) {
  // The ends are exchanged: a fade from 0 to 1 starts the cover at 1 and takes it to 0, revealing
  // the content.
  const float coverFrom = fades::Clamp01(to);
  const float coverTo = fades::Clamp01(from);
  alpha(coverFrom);
  float counter = 0;
  ShowCover(true);
  // Comes after the cover has its starting alpha, so the content does not flash uncovered.
  if (myCG) myCG->alpha = 1;
  // A time of 0 or less skips the loop and goes straight to the end value. Otherwise, 0.5 seconds
  // into a 2 second fade from 0 to 1, the cover is at 0.75; the min stops a long last frame from
  // overshooting.
  while (time > 0 && counter < time) {
    counter += engine::Time::Delta();
    co_await engine::NextFrame();
    alpha(coverFrom + (coverTo - coverFrom) * std::min(counter / time, 1.0f));
  }
  alpha(coverTo);
  if (fades::Near(coverTo, 0)) ShowCover(false);
  // A full cover also takes the pointer, keeping it from what lies beneath.
  if (fades::Near(coverTo, 1) && FakeBackground) FakeBackground->catchesPointer = true;
  // After gets the cover's alpha, so a fade from 0 to 1 reports 0, as does a pop-up with no cover.
  if (After) After(alpha());
}

engine::Task FakeFadePopUp::waitFor(float time, std::function<void()> act) {
  return fades::Wait(time, std::move(act));
}

}  // namespace game
