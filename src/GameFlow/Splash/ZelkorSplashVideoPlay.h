#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameFlow/Splash/ZelkorSplashAnimation.h"
#include "GameFlow/Splash/ZelkorSplashRC.h"
#include "engine/base/Signal.h"

namespace engine {
class Camera;
class RawImage;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace game {

class ZelkorSplashLoadingTextAnim;

/// Plays the studio's clip over the whole screen, then uncovers the splash by its end animation.
/// Whatever happens, the splash closes once, and its object is switched off.
class ZelkorSplashVideoPlay final : public ZelkorSplashAnimation {
 public:
  using FinishCallback = std::function<void(bool isError, const std::string& error)>;

  static inline engine::Signal<> VideoAndSplashStarted;
  static inline engine::Signal<> SplashEnded;
  static inline engine::Signal<> VideoEnded;

  /// Draws the video's canvas over every other.
  engine::Handle<engine::Camera> videoPlayCam;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  /// Covers the screen behind the video; its colour and alpha make the end animation.
  engine::Handle<engine::RawImage> rawImage;
  bool useLoadingTextAnim = true;
  engine::Handle<ZelkorSplashLoadingTextAnim> loadingTextAnim;
  FinishCallback finishCallback;
  /// Loading or playing the clip failed.
  bool errorOcurred = false;
  ZelkorSplashEndAnimationConfig AnimConfig;

  /// Loads the clip of that resource name in a later frame, and plays it.
  void StartSplash(ZelkorSplashEndAnimationConfig config, std::string path,
                   FinishCallback callback);
  void SetCallback(FinishCallback callback);
  void SetClip(std::shared_ptr<engine::VideoClip> clip);
  /// Fetches the clip at `url` (http or https) in later frames and makes it the player's: then
  /// calls `prepared` once, or `error` once with what went wrong.
  void SetClip(std::string url, std::function<void()> prepared,
               std::function<void(const std::string&)> error);
  void SetVideoPlayerAlpha(float alpha);

  void ListFields(engine::FieldList& list) override;

 private:
  engine::Task LoadAndPlay(std::string path);
  engine::Task Prepare(std::string url, std::function<void()> prepared,
                       std::function<void(const std::string&)> error);
  void Play();
  void Error(const std::string& error);
  void EndReached();
  engine::Task Close();
  void SetBackdrop(engine::Color color);

  std::string errorText_;
  bool closing_ = false;
};

}  // namespace game
