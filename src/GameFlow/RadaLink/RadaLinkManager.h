#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameFlow/RadaLink/RadaLinkData.h"
#include "engine/objects/Component.h"
#include "gameplay/GameController/GameController_Template.h"
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"

namespace game {

/// Opens puzzles that other players send as links, and makes the links that this player sends. A
/// link that arrives while the game cannot leave its screen waits for the first frame in which it
/// can. Main thread only.
class RadaLinkManager : public engine::Component {
 public:
  static constexpr auto PREFIX = "rada";
  /// The consent screen: what it stands at is not the player's answer, so a link never closes it.
  static constexpr auto ConsentPopUp = "CMPPopUp";

  /// For every link that is delivered; the manager itself listens.
  static inline engine::Signal<const RadaLinkData&> OnRadaLinkRecieved;

  /// Subscribes to the links that the link service receives.
  void Initialize();
  /// The link service's handler: acts on this feature's prefix only.
  void OnDynamicLink(const std::string& prefix, const std::string& payload);
  void RadaLinkRecieved(const RadaLinkData& data);

  /// The required modules are ready, no pop-up is open, no loading screen runs and the splash is
  /// over.
  static bool isAppReady();
  static bool isSplashLinkBeingDelayed();
  /// Marks the splash as over; runs `after` unless a link is held, which then takes its place.
  static void ActivateSplashLink(std::function<void()> after = {});
  /// The controller's check-list step "RadaLink": answers at once, unless a held link is about to
  /// replace the scene.
  static void StallGameUntilRadaLinkPopUpIsClosed(GameController_Template::GCCheckParameters p);

  /// Asks the link service for a link to `data`. It answers once, maybe on another thread.
  static void CreateLink(const RadaLinkData& data,
                         std::function<void(DynamicLinksZelkor::ShortLinkResult)> onLinkCompleted,
                         std::function<void(std::string)> onFaulted);

 protected:
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  /// Logs the link and tells every listener.
  static void Deliver(const RadaLinkData& data);
  /// Runs the deliveries held so far, in arrival order.
  static void DeliverHeld();
  static void MakeRoomForLink();

  /// Links read before the game's texts were loaded. Their check reads the recipe's language
  /// against those texts, and a player is told of a bad one in them, so they wait for them.
  std::vector<std::string> unchecked_;
  /// Links that passed their checks, waiting for the game to be ready.
  static inline std::vector<RadaLinkData> WaitSplashLink;
  static inline bool splashIsOver = false;
};

/// Placed in the scenes that come after the splash: its start ends the splash for shared links.
class RadaLinkSceneReady : public engine::Component {
 protected:
  void OnStart() override;
};

}  // namespace game
