/*
 * Plays the splash clip and reports once it is over. StartSplash keeps the end animation and the
 * callback, LoadAndPlay loads the clip, and Play subscribes to the player's end and failure. The
 * end leads through EndReached and its animation to Close, while a failure goes to Close directly.
 * Close calls the callback with the error state and then switches the object off.
 */
#include "GameFlow/Splash/ZelkorSplashVideoPlay.h"

#include <fmt/core.h>

#include <stdexcept>

#include "GameFlow/Splash/ZelkorSplashLoadingTextAnim.h"
#include "GameFlow/Splash/ZelkorSplashMoreGames.h"
#include "core/Trace.h"
#include "engine/graphics/RawImage.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Http.h"

namespace game {

void ZelkorSplashVideoPlay::ListFields(engine::FieldList& list) {
  list("videoPlayCam", videoPlayCam);
  list("videoPlayer", videoPlayer);
  list("rawImage", rawImage);
  list("useLoadingTextAnim", useLoadingTextAnim);
  list("loadingTextAnim", loadingTextAnim);
}

void ZelkorSplashVideoPlay::StartSplash(ZelkorSplashEndAnimationConfig config, std::string path,
                                        FinishCallback callback) {
  if (loadingTextAnim) loadingTextAnim->Owner().SetActive(useLoadingTextAnim);
  AnimConfig = config;
  SetCallback(std::move(callback));
  // Without this reset, Close would return at once on a second splash and its callback would never
  // be called.
  closing_ = false;
  Start(LoadAndPlay(std::move(path)));
}

void ZelkorSplashVideoPlay::SetCallback(FinishCallback callback) {
  finishCallback = std::move(callback);
  // Reset along with the callback, so that a new one is not told of an earlier failure.
  errorOcurred = false;
}

void ZelkorSplashVideoPlay::SetClip(std::shared_ptr<engine::VideoClip> clip) {
  if (videoPlayer) videoPlayer->clip = std::move(clip);
}

void ZelkorSplashVideoPlay::SetClip(std::string url, std::function<void()> prepared,
                                    std::function<void(const std::string&)> error) {
  Start(Prepare(std::move(url), std::move(prepared), std::move(error)));
}

engine::Task ZelkorSplashVideoPlay::Prepare(std::string url, std::function<void()> prepared,
                                            std::function<void(const std::string&)> error) {
  // Larger than a splash clip needs to be.
  constexpr std::size_t kLargestClip = 16 << 20;
  // The body is limited to 16 << 20 bytes, which is 16,777,216.
  platform::HttpRequest request(url, {.bodyBytes = kLargestClip});
  co_await engine::Until([&] { return request.Done(); });
  const platform::HttpResponse& response = request.Response();
  // A failed request and a clip that cannot be made from the body end the same way: `error` is
  // called if given, and `prepared` is not.
  try {
    if (!response.Succeeded()) {
      throw std::runtime_error(response.error.empty() ? fmt::format("status {}", response.status)
                                                      : response.error);
    }
    SetClip(std::make_shared<engine::VideoClip>(response.body, engine::Place::In(url)));
  } catch (const std::exception& failure) {
    if (error) error("Failed retrieving from URL: " + url + " Error: " + failure.what());
    co_return;
  }
  if (prepared) prepared();
}

void ZelkorSplashVideoPlay::SetVideoPlayerAlpha(float alpha) {
  if (videoPlayer) videoPlayer->alpha = alpha;
}

engine::Task ZelkorSplashVideoPlay::LoadAndPlay(std::string path) {
  // Because of this wait, a failed load is reported on a later frame and not from within
  // StartSplash.
  co_await engine::NextFrame();
  std::shared_ptr<engine::VideoClip> clip;
  try {
    clip = engine::VideoClip::LoadAsset(path);
  } catch (const std::exception& error) {
    Error(std::string("could not load from resources path: ") + error.what());
    co_return;
  }
  // A load can fail by throwing or by returning null; both are passed to Error, so the callback is
  // still reached.
  if (!clip) {
    Error("could not load from resources path: isDone=True asset=null");
    co_return;
  }
  SetClip(std::move(clip));
  Play();
}

void ZelkorSplashVideoPlay::Play() {
  // Brings back full colour and opacity, which an earlier end animation may have taken to black or
  // to transparent.
  SetBackdrop(engine::Color::White());
  if (!videoPlayer) return Error("there is no video player");
  // The handlers are added before Play, so that an end or a failure raised during that call is
  // heard.
  videoPlayer->finished.Add(this, &ZelkorSplashVideoPlay::EndReached);
  videoPlayer->failed.Add(this, &ZelkorSplashVideoPlay::Error);
  videoPlayer->Play();
  if (videoPlayer->IsPlaying()) VideoAndSplashStarted.Emit();
}

void ZelkorSplashVideoPlay::Error(const std::string& error) {
  // The flag and the text are set before Close starts, because Close passes them to the callback.
  errorOcurred = true;
  errorText_ = "Zelkor Splash Error Ocurred: " + error +
               ".\nApp is resuming normally. Probably there will be no Splash Screen for this user";
  Trace::LogError_NoReport(errorText_);
  Start(Close());
}

void ZelkorSplashVideoPlay::EndReached() {
  // Sent before the end animation starts, so that listeners such as the button can fade along with
  // the picture.
  VideoEnded.Emit();
  Trace::Log("Zelkor Splash Video Finished... animating end");
  const float time = AnimConfig.Time;
  const auto close = [this] { Start(Close()); };
  const auto alpha = [this](float a) {
    if (rawImage) rawImage->color.a = a;
  };
  switch (AnimConfig.Animation) {
    case ZelkorSplashEndAnimation::Melding:
      Start(animateAlphaSetFunc(1, 0, time, alpha, close));
      break;
    // Two stages, each half the time: the picture first darkens to black while still opaque, then
    // the black turns transparent. With a time of 1 each takes 0.5 seconds, where Melding fades
    // the picture itself over the whole second.
    case ZelkorSplashEndAnimation::Fade:
      Start(animateAlphaSetFunc(
          1, 0, time / 2,
          [this](float a) {
            SetBackdrop({a, a, a, 1});
          },
          [this, time, alpha, close] {
            // The values are captured by copy, since EndReached has returned long before the
            // second stage starts.
            Start(animateAlphaSetFunc(1, 0, time / 2, alpha, close));
          }));
      break;
    default:
      close();
  }
}

engine::Task ZelkorSplashVideoPlay::Close() {
  // The first call wins. A failure and an end may both lead here, and the callback must not run
  // twice for one splash.
  if (std::exchange(closing_, true)) co_return;
  auto* moreGames = Owner().Get<ZelkorSplashMoreGames>();
  // The button sits on the same object, which is switched off below, so a link that is being tried
  // is allowed to finish first.
  if (moreGames && moreGames->inMoreGames) {
    co_await engine::Until([&] { return !moreGames->inMoreGames; });
  }
  Trace::Log("Zelkor Splash Video Anim Finished.. closing");
  SplashEnded.Emit();
  // The member is emptied before the call, so the callback cannot be called again through it.
  if (auto callback = std::exchange(finishCallback, {})) callback(errorOcurred, errorText_);
  Owner().SetActive(false);
}

void ZelkorSplashVideoPlay::SetBackdrop(engine::Color color) {
  // The alpha is forced to 1 whatever the colour carries, so the backdrop stays opaque while it
  // darkens.
  if (rawImage) rawImage->color = colorAlpha(color, 1);
}

}  // namespace game
