#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "services/Linker/LinkerSettings.h"

namespace game {

/// Opens the game's pages in the store, on social networks and on the web.
class Linker_Template : public SingletonNonPersistant<Linker_Template> {
 public:
  static constexpr auto prefsPathFromResources = "LinkerSettings";

  /// While a two-try link is under way. Another one is then dropped.
  bool Sharing = false;
  /// Whether the player has left the game since the latest two-try link began.
  bool IsAppLeft = false;

  /// With null, every address stays empty and nothing is ever opened.
  void Initialize(std::shared_ptr<const LinkerSettings> mySettings);
  const LinkerSettings& settings() const { return *settings_; }
  /// The store page, for texts that are shared.
  const std::string& AndroidBrowserURL() const { return settings_->AndroidBrowserURL; }

  /// Two-try links.
  void OPEN_MARKET_LINK();
  void OPEN_FB_LINK();
  void OPEN_TWITTER_LINK();
  /// Goes straight to the browser.
  void OPEN_COOKIES_LINK();

  /// Opens the first address, and the second too unless the player leaves within `wait` seconds.
  engine::Task OpenShare(std::string firstURL, std::string secondURL, float wait);

  void ListActions(engine::ActionTable& table) override;

 private:
  void OnPauseChanged(bool paused) override { IsAppLeft |= paused; }
  /// On a desktop, what opens takes the focus but leaves the game running.
  void OnFocusChanged(bool focused) override { IsAppLeft |= !focused; }

  void StartTwoTries(std::string firstURL, std::string secondURL);

  std::shared_ptr<const LinkerSettings> settings_ = std::make_shared<LinkerSettings>();
};

class Linker final : public Linker_Template {};

}  // namespace game
