/*
 * Drives the button through its appearance, its clicks and its end. SetMoreGames keeps the links
 * and starts a delayed fade-in; EndAnimation stops that task, then fades the button out or hides
 * it. A click starts a task that tries the two links and is given `inMoreGames`, which the video
 * component waits on before it closes.
 */
#include "GameFlow/Splash/ZelkorSplashMoreGames.h"

#include "engine/graphics/Graphic.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"
#include "services/Analytics/Analytics_Template.h"
#include "services/Linker/TwoTries.h"

namespace game {

void ZelkorSplashMoreGames::ListFields(engine::FieldList& list) {
  list("MoreGamesGO", MoreGamesGO);
  list("FadeOutGraphics", FadeOutGraphics);
  list("mainLink", mainLink);
  list("backUpLink", backUpLink);
}

void ZelkorSplashMoreGames::ListActions(engine::ActionTable& table) {
  table("ClickMoreGames", this, &ZelkorSplashMoreGames::ClickMoreGames);
}

void ZelkorSplashMoreGames::SetMoreGames(bool active, ZelkorSplashStartMoreGamesAnimConfig config,
                                         std::string link, std::string backUp) {
  mainLink = std::move(link);
  backUpLink = std::move(backUp);
  if (active) {
    // The handle is kept so that EndAnimation can stop the task, even during its delay.
    fadeIn_ = Start(FadeIn(config));
  } else if (MoreGamesGO) {
    MoreGamesGO->SetActive(false);
  }
}

engine::Task ZelkorSplashMoreGames::FadeIn(ZelkorSplashStartMoreGamesAnimConfig config) {
  if (config.Delay > 0) co_await engine::Seconds(config.Delay);
  // Made transparent before it is activated, so that the button does not flash up at its old
  // alpha.
  SetAlpha(0);
  if (MoreGamesGO) MoreGamesGO->SetActive(true);
  engine::Task fade = animateAlphaSetFunc(0, 1, config.Time, [this](float a) { SetAlpha(a); });
  co_await fade;
}

void ZelkorSplashMoreGames::EndAnimation(ZelkorSplashEndAnimationConfig config) {
  // A button that is still waiting to appear must not appear only to fade.
  fadeIn_.Stop();
  const bool shown = MoreGamesGO && MoreGamesGO->IsActive();
  if (shown && (config.Animation == ZelkorSplashEndAnimation::Melding ||
                config.Animation == ZelkorSplashEndAnimation::Fade)) {
    // Half the time, so that with Fade the button is gone when the picture has turned black: with
    // a time of 1, after 0.5 seconds.
    Start(animateAlphaSetFunc(1, 0, config.Time / 2, [this](float a) { SetAlpha(a); }));
  } else if (MoreGamesGO) {
    MoreGamesGO->SetActive(false);
  }
}

void ZelkorSplashMoreGames::ClickMoreGames() {
  // Counted before the test below, so clicks made while a link is being tried are counted too.
  if (const auto analytics = Analytics_Template::i()) analytics->LaunchAnalytic("MoreGamesClicked");
  if (inMoreGames) return;
  // Both flags go in by address, so what the pause and focus handlers write to `IsAppLeft` can be
  // seen while the task runs.
  Start(OpenTwoTries("MoreGames", &inMoreGames, &IsAppLeft, mainLink, backUpLink,
                     kWaitForSecondLink));
}

void ZelkorSplashMoreGames::SetAlpha(float alpha) {
  for (const auto& graphic : FadeOutGraphics) {
    if (graphic) graphic->color.a = alpha;
  }
}

}  // namespace game
