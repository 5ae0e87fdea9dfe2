#include "GameFlow/RadaLink/RadaLinkManager.h"

namespace game {

// Placeholders until shared links are built: no link is ever held, so the splash is simply over.
void RadaLinkManager::Initialize() {}
void RadaLinkManager::OnDynamicLink(const std::string&, const std::string&) {}
void RadaLinkManager::RadaLinkRecieved(const RadaLinkData&) {}
bool RadaLinkManager::isAppReady() { return true; }
bool RadaLinkManager::isSplashLinkBeingDelayed() { return false; }
void RadaLinkManager::ActivateSplashLink(std::function<void()> after) {
  if (after) after();
}
void RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
    GameController_Template::GCCheckParameters p) {
  p.Callback(true, p.ID);
}
void RadaLinkManager::CreateLink(const RadaLinkData&,
                                 std::function<void(DynamicLinksZelkor::ShortLinkResult)>,
                                 std::function<void(std::string)> onFaulted) {
  if (onFaulted) onFaulted("No internet");
}
void RadaLinkManager::OnUpdate() {}
void RadaLinkManager::OnDisabled() {}
void RadaLinkSceneReady::OnStart() { RadaLinkManager::ActivateSplashLink(); }

}  // namespace game
