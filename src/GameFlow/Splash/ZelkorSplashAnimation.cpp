#include "GameFlow/Splash/ZelkorSplashAnimation.h"

#include "engine/base/Maths.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {

engine::Task ZelkorSplashAnimation::animateAlphaSetFunc(float from, float to, float time,
                                                        std::function<void(float)> set,
                                                        std::function<void()> done) {
  // Summed in double, so that sixty sixtieths of a second make a second.
  constexpr double kRounding = 1e-6;
  set(from);
  for (double counter = 0; counter < time - kRounding;) {
    co_await engine::NextFrame();
    counter += engine::Time::Delta();
    if (counter < time - kRounding) set(engine::Lerp(from, to, static_cast<float>(counter / time)));
  }
  set(to);
  if (done) done();
}

}  // namespace game
