#pragma once

#include <string>
#include <vector>

#include "GameFlow/Splash/ZelkorSplashAnimation.h"
#include "GameFlow/Splash/ZelkorSplashRC.h"

namespace engine {
class Graphic;
class Object;
}  // namespace engine

namespace game {

/// The splash's button to the studio's other games in the store. It tries the first address, and
/// the second one if the player is still in the game a second later.
class ZelkorSplashMoreGames final : public ZelkorSplashAnimation {
 public:
  static constexpr float kWaitForSecondLink = 1;

  engine::Handle<engine::Object> MoreGamesGO;
  /// Faded together.
  std::vector<engine::Handle<engine::Graphic>> FadeOutGraphics;
  std::string mainLink = ZelkorSplashRC().PlayStoreLink;
  std::string backUpLink = ZelkorSplashRC().PlayStoreBackUpLink;
  /// An address is being tried.
  bool inMoreGames = false;
  /// The player has left the game since the try began: paused it, or on a desktop, left its window.
  bool IsAppLeft = false;

  /// Keeps the addresses; with `active` the button fades in after its delay, else it is hidden.
  void SetMoreGames(bool active, ZelkorSplashStartMoreGamesAnimConfig config, std::string link,
                    std::string backUpLink);
  void ClickMoreGames();
  /// Fades the button out as the video ends, or hides it at once for an end without animation.
  void EndAnimation(ZelkorSplashEndAnimationConfig config);

  const std::string& getFirstLink() const { return mainLink; }
  const std::string& getSecondLink() const { return backUpLink; }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void OnPauseChanged(bool paused) override { IsAppLeft |= paused; }
  /// On a desktop, what opens takes the focus but leaves the game running.
  void OnFocusChanged(bool focused) override { IsAppLeft |= !focused; }

  engine::Task FadeIn(ZelkorSplashStartMoreGamesAnimConfig config);
  void SetAlpha(float alpha);

  engine::TaskHandle fadeIn_;
};

}  // namespace game
