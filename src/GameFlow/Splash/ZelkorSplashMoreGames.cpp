#include "GameFlow/Splash/ZelkorSplashMoreGames.h"

#include "core/Trace.h"
#include "engine/graphics/Graphic.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"
#include "platform/Opener.h"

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
    fadeIn_ = Start(FadeIn(config));
  } else if (MoreGamesGO) {
    MoreGamesGO->SetActive(false);
  }
}

engine::Task ZelkorSplashMoreGames::FadeIn(ZelkorSplashStartMoreGamesAnimConfig config) {
  if (config.Delay > 0) co_await engine::Seconds(config.Delay);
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
    Start(animateAlphaSetFunc(1, 0, config.Time / 2, [this](float a) { SetAlpha(a); }));
  } else if (MoreGamesGO) {
    MoreGamesGO->SetActive(false);
  }
}

void ZelkorSplashMoreGames::ClickMoreGames() {
  if (inMoreGames) return;
  Start(TryLinks(kWaitForSecondLink));
}

engine::Task ZelkorSplashMoreGames::TryLinks(float wait) {
  inMoreGames = true;
  IsAppLeft = false;
  platform::Opener::Current().Open(mainLink);
  Trace::Log("MoreGames: Trying To Go To: " + mainLink);

  co_await engine::Seconds(wait);
  Trace::LogFormat("MoreGames: Waited {0} seconds", wait);
  if (std::exchange(IsAppLeft, false)) {
    Trace::Log("MoreGames: User is Out of App, First Link worked!");
  } else {
    Trace::Log("MoreGames: First Link Failed!, using Second URL: " + backUpLink);
    platform::Opener::Current().Open(backUpLink);
  }
  inMoreGames = false;
}

void ZelkorSplashMoreGames::SetAlpha(float alpha) {
  for (const auto& graphic : FadeOutGraphics) {
    if (graphic) graphic->color.a = alpha;
  }
}

}  // namespace game
