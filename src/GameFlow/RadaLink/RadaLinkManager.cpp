#include "GameFlow/RadaLink/RadaLinkManager.h"

#include "GameFlow/GameFlow_RadaLink.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "GameFlow/RadaLink/SharedPuzzleCheck.h"
#include "core/Modules/ZelkorController.h"
#include "core/Trace.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUpResponse.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/Toasts/Toast.h"

namespace game {

void RadaLinkManager::Initialize() {
  DynamicLinksZelkorManager::OnDynamicLinkRecieved.Add(this, &RadaLinkManager::OnDynamicLink);
  OnRadaLinkRecieved.Add(this, &RadaLinkManager::RadaLinkRecieved);
}

void RadaLinkManager::OnDisabled() {
  DynamicLinksZelkorManager::OnDynamicLinkRecieved.Remove(this, &RadaLinkManager::OnDynamicLink);
  OnRadaLinkRecieved.Remove(this, &RadaLinkManager::RadaLinkRecieved);
}

void RadaLinkManager::OnDynamicLink(const std::string& prefix, const std::string& payload) {
  if (prefix != PREFIX) return;
  if (!Localization::Initilized) {
    unchecked_.push_back(payload);
    return;
  }
  // Anyone can make a link, so it is read and checked before anything changes for it: one that
  // fails is dropped here rather than held, where it would block the first board. A puzzle that
  // this game could not have sent is told to the player; a text that is no link's says nothing.
  const auto data = RadaLinkData::FromJson(payload);
  if (!data) return;
  if (const std::string problem = SharedPuzzleCheck::Problem(*data); !problem.empty()) {
    Trace::LogWarning("RadaLink: a received puzzle is dropped: " + problem);
    Toast::ShowToast(Localization::Translate("<RECEIVED_GAME_INVALID>"));
    return;
  }
  if (isAppReady()) {
    Trace::Log("Received Radalink [Firing] " + prefix + " " + payload);
    return Deliver(*data);
  }
  MakeRoomForLink();
  Trace::Log("Received Radalink [Delaying] " + prefix + " " + payload);
  WaitSplashLink.push_back(*data);
}

/// Closes what stands in the way, but the consent screen waits for the player, and what is open
/// over it belongs to it. A link given at launch comes before the pop-ups, when none can be open.
void RadaLinkManager::MakeRoomForLink() {
  if (!PopUp_Template::i() || PopUp_Template::IsAdvancedPopUpActive(ConsentPopUp)) return;
  PopUp_Template::CloseAllAdvancedPopUps();
  PopUp_Template::CloseAllStandartPopUp(PopUpResponse::ClickOutside);
}

void RadaLinkManager::Deliver(const RadaLinkData& data) {
  Trace::Log("RadaLink: Recieved from " + data.senderUsername + " puzzle: " + data.puzzleSignature);
  OnRadaLinkRecieved.Emit(data);
}

void RadaLinkManager::RadaLinkRecieved(const RadaLinkData& data) {
  GameFlow_RadaLink::GoToRadaLink(data.senderUsername, data.puzzleSignature, data.originalTime);
}

bool RadaLinkManager::isAppReady() {
  // The pop-up service is asked last: during the splash it may not have started.
  return ZelkorController::RequiredZelkorsReady && splashIsOver &&
         !LoadingScreenManager_Template::InLoadingScreen && !PopUp_Template::IsAnyPopUpActive();
}

bool RadaLinkManager::isSplashLinkBeingDelayed() { return !WaitSplashLink.empty(); }

void RadaLinkManager::ActivateSplashLink(std::function<void()> after) {
  if (splashIsOver) {
    if (after) after();
    return;
  }
  splashIsOver = true;
  if (isSplashLinkBeingDelayed()) return;
  if (after) after();
}

void RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed(
    GameController_Template::GCCheckParameters p) {
  ActivateSplashLink([callback = p.Callback, id = p.ID] { callback(true, id); });
}

void RadaLinkManager::CreateLink(
    const RadaLinkData& data,
    std::function<void(DynamicLinksZelkor::ShortLinkResult)> onLinkCompleted,
    std::function<void(std::string)> onFaulted) {
  DynamicLinksZelkorManager::CreateLink(PREFIX, data.ToJson(), std::move(onLinkCompleted),
                                        std::move(onFaulted));
}

void RadaLinkManager::OnUpdate() {
  if (Localization::Initilized && !unchecked_.empty()) {
    for (const std::string& payload : std::exchange(unchecked_, {})) OnDynamicLink(PREFIX, payload);
  }
  if (!WaitSplashLink.empty() && isAppReady()) DeliverHeld();
}

void RadaLinkManager::DeliverHeld() {
  const std::vector<RadaLinkData> held = std::exchange(WaitSplashLink, {});
  for (const RadaLinkData& data : held) Deliver(data);
}

void RadaLinkSceneReady::OnStart() { RadaLinkManager::ActivateSplashLink(); }

}  // namespace game
