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

  engine::Handle<ZelkorSplashMoreGames> moreGames(video->Owner().Get<ZelkorSplashMoreGames>());
  if (moreGames) {
    moreGames->SetMoreGames(mode == ZelkorSplashModeEnum::SplashNMoreGames,
                            settings->StartMoreGamesAnim, settings->PlayStoreLink,
                            settings->PlayStoreBackUpLink);
  }
  const bool withButton = mode == ZelkorSplashModeEnum::SplashNMoreGames && moreGames;
  const ZelkorSplashEndAnimationConfig end = settings->SplashEndAnimation;
  if (withButton) {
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
