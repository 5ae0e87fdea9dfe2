/*
 * Decides from the remote settings whether the splash plays, picks its clip by language and hands
 * both clip and end animation to the video component. Where there is nothing to play, `ready` is
 * called directly; otherwise it is called from the callback given to StartSplash.
 */
#include "GameFlow/Splash/ZelkorSplashInitializer.h"

#include <algorithm>

#include "GameFlow/Splash/ZelkorSplashMoreGames.h"
#include "GameFlow/Splash/ZelkorSplashVideoPlay.h"
#include "core/Trace.h"
#include "engine/base/Utf8.h"
#include "engine/objects/World.h"
#include "engine/scenes/Resources.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"

namespace game {

std::string ZelkorSplashInitializer::ClipOf(Language language) {
  if (language == Language::English || language == Language::Unknown) return kClip;
  // A language whose first short code is "ES" gives "splash1-es". The language must have at least
  // one code.
  return std::string(kClip) + "-" +
         engine::utf8::ToLower(Localization::LanguageShortCodes(language).front());
}

std::string ZelkorSplashInitializer::ChosenClip() {
  const std::string own = ClipOf(Localization::Resolve(Language::Unknown));
  const auto clips = engine::Resources::List("videos", ".ogv");
  return std::ranges::find(clips, own) != clips.end() ? own : kClip;
}

void ZelkorSplashInitializer::LoadZelkorSplash(std::function<void()> ready) {
  // Inactive objects are searched too, since the video's object is made active only further down.
  auto* video = engine::World::Find<ZelkorSplashVideoPlay>(engine::Search::IncludeInactive);
  const auto settings = RemoteConfigManager::Splash();
  const ZelkorSplashModeEnum mode = settings->SplashMode;
  // Any other value counts as no splash, and the video's object is then switched off.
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
    // Subscribed before the video starts, so that its end cannot be missed. The handle is tested
    // again when the event comes, as the button may be gone by then.
    ZelkorSplashVideoPlay::VideoEnded.Add(&*moreGames, [moreGames, end] {
      if (moreGames) moreGames->EndAnimation(end);
    });
  }
  video->Owner().SetActive(true);
  // A failed splash is only logged: `ready` is called either way, so a missing clip does not hold
  // up the game.
  video->StartSplash(end, ChosenClip(), [ready](bool isError, const std::string& error) {
    if (isError) Trace::LogWarning("Zelkor Splash: skipping Splash, error ocurred: " + error);
    ready();
  });
}

}  // namespace game
