/*
 * Animates the loading text with two independent tasks, one cycling the dots without end and one
 * taking the group's alpha up and down once. Enabling the component starts both from their
 * beginning, and disabling it stops both.
 */
#include "GameFlow/Splash/ZelkorSplashLoadingTextAnim.h"

#include "engine/base/Maths.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"

namespace game {

void ZelkorSplashLoadingTextAnim::ListFields(engine::FieldList& list) {
  list("myCG", myCG);
  list("fadeInDelay", fadeInDelay);
  list("fadeInTime", fadeInTime);
  list("stayTime", stayTime);
  list("fadeOutTime", fadeOutTime);
  list("dotAnimWaitTime", dotAnimWaitTime);
  list("Dot1", Dot1);
  list("Dot2", Dot2);
  list("Dot3", Dot3);
}

void ZelkorSplashLoadingTextAnim::OnEnabled() {
  Start(AnimateDots());
  Start(Fade());
}

engine::Task ZelkorSplashLoadingTextAnim::AnimateDots() {
  const engine::Handle<engine::Text> dots[] = {Dot1, Dot2, Dot3};
  // The count runs 0, 1, 2, 3 and back to 0; at 2 the first two dots show and the third is off.
  // With 0.25 seconds a step, a round takes one second.
  for (int shown = 0;; shown = (shown + 1) % 4) {
    for (int i = 0; i < 3; ++i) {
      if (dots[i]) dots[i]->SetEnabled(i < shown);
    }
    co_await engine::Seconds(dotAnimWaitTime);
  }
}

engine::Task ZelkorSplashLoadingTextAnim::Fade() {
  SetAlpha(0);
  co_await engine::Seconds(fadeInDelay);
  // Summed in double, so that sixty sixtieths of a second make a second.
  constexpr double kRounding = 1e-6;
  // The step is added after the wait, so it is the new frame's time. A fade time of zero skips the
  // loop, and with it the division.
  for (double counter = 0; counter < fadeInTime - kRounding; counter += engine::Time::Delta()) {
    SetAlpha(engine::Clamp01(static_cast<float>(counter / fadeInTime)));
    co_await engine::NextFrame();
  }
  SetAlpha(1);
  co_await engine::Seconds(stayTime);
  for (double counter = 0; counter < fadeOutTime - kRounding; counter += engine::Time::Delta()) {
    // A quarter of the way through, the alpha is 0.75.
    SetAlpha(1 - engine::Clamp01(static_cast<float>(counter / fadeOutTime)));
    co_await engine::NextFrame();
  }
  SetAlpha(0);
}

void ZelkorSplashLoadingTextAnim::SetAlpha(float alpha) {
  if (myCG) myCG->alpha = alpha;
}

}  // namespace game
