#include "GameFlow/Splash/ZelkorSplashInitializer.h"

#include "GameFlow/Splash/ZelkorSplashMoreGames.h"
#include "GameFlow/Splash/ZelkorSplashVideoPlay.h"
#include "core/Trace.h"
#include "engine/objects/World.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void ZelkorSplashInitializer::LoadZelkorSplash(std::function<void()> ready) {
  auto* video = engine::World::Find<ZelkorSplashVideoPlay>(engine::Search::IncludeInactive);
  const auto settings = RemoteConfigManager::Splash();
  const ZelkorSplashModeEnum mode = settings->SplashMode;
  if (mode != ZelkorSplashModeEnum::Splash && mode != ZelkorSplashModeEnum::SplashNMoreGames) {
    if (video) video->Owner().SetActive(false);
    return ready();
  }
  if (!video) return ready();

  // The button is set up only when it is asked for; it stays as the scene has it otherwise.
  engine::Handle<ZelkorSplashMoreGames> moreGames;
  if (mode == ZelkorSplashModeEnum::SplashNMoreGames) {
    moreGames = video->Owner().Get<ZelkorSplashMoreGames>();
  }
  const ZelkorSplashEndAnimationConfig end = settings->SplashEndAnimation;
  if (moreGames) {
    moreGames->SetMoreGames(true, settings->StartMoreGamesAnim, settings->PlayStoreLink,
                            settings->PlayStoreBackUpLink);
    ZelkorSplashVideoPlay::VideoEnded.Add(&*moreGames, [moreGames, end] {
      if (moreGames) moreGames->EndAnimation(end);
    });
  }
  video->Owner().SetActive(true);
  video->StartSplash(end, kClip, [ready](bool isError, const std::string& error) {
    if (isError) Trace::LogWarning("Zelkor Splash: skipping Splash, error ocurred: " + error);
    ready();
  });
}

}  // namespace game
