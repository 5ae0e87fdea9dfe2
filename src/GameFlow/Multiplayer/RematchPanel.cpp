/*
 * Runs the panel shown after a match, where the player can play on, decline or ask for a rematch.
 * Initialize picks one of three layouts and stores what the buttons do as closures, which Rematch
 * and DeclineRematch run. The closures send events about the match and put up the loading cover;
 * the OnCompleted methods take it down when the answer is in. Close plays the exit, hides the
 * panel and then runs DoOnClose.
 */
#include "GameFlow/Multiplayer/RematchPanel.h"

#include <algorithm>

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/MultiplayerEvents.h"
#include "core/Profile/Profile.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "platform/Device.h"
#include "ui/Localization/Localization.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/Toasts/Toast.h"

namespace game {

namespace {

// Works with each request in MultiplayerEvents.h, as they all hold their match in a member of the
// same name.
template <class Event>
void Request(const std::shared_ptr<MatchData>& match, const char* description) {
  Event event;
  event.MatchData = match;
  event.Description = description;
  event.FireEvent();
}

/// The opponent has asked for, or agreed to, another match.
bool RematchAllowed(const MatchData& match) {
  const auto flow = GameFlow_Template::i();
  // Without a profile or an opponent there is nobody to look up, and the rematch counts as not
  // allowed.
  if (!flow || !flow->Profile || !match.Opponent()) return false;
  const auto& ids = flow->Profile->RematchUsers;
  return std::ranges::find(ids, match.Opponent()->UserId) != ids.end();
}

std::string OpponentName(const MatchData& match) {
  return match.Opponent() ? match.Opponent()->Username : std::string();
}

void Say(const engine::Handle<LocalizationText>& text, const std::string& key,
         std::vector<std::string> arguments = {}) {
  if (text) text->Translate(key, Language::Unknown, arguments);
}

}  // namespace

void RematchPanel::Initialize(std::shared_ptr<MatchData> match, bool hasRemaining) {
  Interactable = false;
  Owner().SetActive(true);
  // The opener has to set DoOnClose after this call, as one set before it is dropped here.
  DoOnClose = nullptr;
  match_ = std::move(match);
  if (!match_) return;
  if (matchUI) matchUI->Initialize(match_);

  // Tested before hasRemaining, so a match that can still be played offers its buttons even when
  // others remain.
  if (match_->IsPlayable()) {
    Say(titleText, "<REMAINING_MATCHES>");
    ShowAcceptButton(true);
    Say(acceptBtnText, "<PLAY>");
    if (declineBtn) declineBtn->Owner().SetActive(true);
    Say(opponentText, "<REMATCH_DES>", {OpponentName(*match_)});
    // The closure holds the match itself rather than reading match_ later, so a press acts on the
    // match it was made for.
    rematchAction = [this, match = match_] {
      // Checked before anything is sent: with no connection the player gets a message, and the
      // loading cover stays down.
      if (!platform::Device::Current().reachable) {
        Toast::ShowToast(Localization::Translate("<NET_ERROR>"));
        return;
      }
      Request<GEvent_Multiplayer_Accept_Rematch_Request>(match,
                                                         "Multiplayer: Accepting Rematch Request");
      ShowLoading(true);
    };
    declineRematchAction = [this, match = match_] {
      // The cover goes up before the request, so an answer that arrives while the event is being
      // fired can still take it down.
      ShowLoading(true);
      Request<GEvent_Multiplayer_Decline_Rematch_Request>(match,
                                                          "Multiplayer: Declining Rematch Request");
    };
  } else if (hasRemaining) {
    Say(titleText, "<GAME_COMPLETED>");
    ShowAcceptButton(false);
    if (declineBtn) declineBtn->Owner().SetActive(false);
    Say(opponentText, "<HAS_REMAINING_MATCH>");
  } else {
    Say(titleText, "<GAME_COMPLETED>");
    const bool allowed = RematchAllowed(*match_);
    // The button follows the opponent's consent: their id has to be among the profile's
    // RematchUsers.
    ShowAcceptButton(allowed);
    Say(acceptBtnText, "<REMATCH>");
    if (declineBtn) declineBtn->Owner().SetActive(false);
    if (allowed) {
      Say(opponentText, "<REMATCH_DES>", {OpponentName(*match_)});
    } else {
      Say(opponentText, "<NO_REMATCH_DES>");
    }
    rematchAction = [this, match = match_] {
      ShowLoading(true);
      Request<GEvent_Multiplayer_Send_Rematch_Request>(match,
                                                       "Multiplayer: Sending Rematch Request");
    };
  }
  if (animator) {
    // Set only when the entrance has ended; without an animator there is nothing to wait for and
    // it is set at once.
    animator->StartEnterAnimation([this] { Interactable = true; });
  } else {
    Interactable = true;
  }
}

void RematchPanel::ShowAcceptButton(bool shown) {
  if (!acceptBtn) return;
  acceptBtn->Owner().SetActive(shown);
  // The button stands in a holder of its own, which goes with it.
  if (engine::Object* holder = acceptBtn->Owner().Parent(); holder && holder != &Owner()) {
    holder->SetActive(shown);
  }
}

void RematchPanel::ShowLoading(bool shown) {
  if (loadingPanel) loadingPanel->SetActive(shown);
}

void RematchPanel::Rematch() {
  // Empty until Initialize has chosen a layout that sets it; a press before that does nothing.
  if (rematchAction) rematchAction();
}

void RematchPanel::DeclineRematch() {
  if (declineRematchAction) declineRematchAction();
}

void RematchPanel::Close() {
  Interactable = false;
  ShowLoading(false);
  const auto finish = [this] {
    // Hidden first, so that DoOnClose runs with the panel already out of view.
    Owner().SetActive(false);
    if (DoOnClose) DoOnClose();
  };
  if (animator) {
    // The same closing steps run after the exit animation or, without an animator, at once, so
    // DoOnClose is reached either way.
    animator->StartExitAnimation(finish);
  } else {
    finish();
  }
}

void RematchPanel::OnCompletedUpdateMatchData(bool success) {
  ShowLoading(false);
  if (success) {
    Close();
  } else {
    // After a failure the panel stays open with its actions in place, so the player can press
    // again.
    Toast::ShowToast(Localization::Translate("<ERR_LOADING_DATA>"));
  }
}

// No outcome is passed in here, so the panel closes in every case.
void RematchPanel::OnCompletedNotification() {
  ShowLoading(false);
  Close();
}

// The match and the closures are not listed, as they are set at run time.
void RematchPanel::ListFields(engine::FieldList& list) {
  list("animator", animator);
  list("matchUI", matchUI);
  list("titleText", titleText);
  list("opponentText", opponentText);
  list("loadingPanel", loadingPanel);
  list("acceptBtnText", acceptBtnText);
  list("acceptBtn", acceptBtn);
  list("declineBtn", declineBtn);
}

void RematchPanel::ListActions(engine::ActionTable& table) {
  table("Rematch", this, &RematchPanel::Rematch);
  table("DeclineRematch", this, &RematchPanel::DeclineRematch);
  table("Close", this, &RematchPanel::Close);
}

}  // namespace game
