/*
 * Drives the panel that shows a player beside an opponent still being sought. Initialize puts it
 * into the searching state and starts a task that animates dots in the opponent's name label;
 * OnMatchDataChange stops that task, swaps the panels and fills in the opponent. Photos go through
 * ShowPhoto, which uses one already held by the user or subscribes to the shared download event
 * and requests it. Those subscriptions end when the component is disabled.
 */
#include "screens/Multiplayer/SearchScreenUI.h"

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "engine/base/Utf8.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

constexpr auto kPlayerPlaceholder = "anonimo64";
constexpr auto kOpponentPlaceholder = "anonimo?";
// Seconds between steps, so a full round of one, two and three dots takes 1.2 seconds.
constexpr float kDotsStep = 0.4f;
constexpr std::size_t kMostDots = 3;

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

/// A player's name is shown as it is, never read as markup.
void SetName(const engine::Handle<engine::Text>& label, std::string name) {
  if (!label) return;
  label->richText = false;
  label->text = std::move(name);
}

}  // namespace

void SearchScreenUI::Initialize(const std::optional<ZelkorUser>& user) {
  Show(searchOBJ, true);
  Show(matchFoundOBJ, false);
  Show(loadingTextOBJ, true);
  if (acceptButton) acceptButton->Owner().SetActive(false);
  SetUserData(user);
  SetOpponentData(nullptr);
  // A loop left from an earlier search must end first, or two loops would append to the same label
  // and the dots would run at double pace.
  StopDots();
  dots_ = Start(RunDots());
}

void SearchScreenUI::SetActive(bool active) { Owner().SetActive(active); }

void SearchScreenUI::ActiveAcceptButton() {
  if (!acceptButton) return;
  acceptButton->Active(true);
  acceptButton->Owner().SetActive(true);
}

void SearchScreenUI::OnMatchDataChange(const MatchData& match) {
  // The dots write into the opponent's name label, so they stop before the real name goes in;
  // otherwise the next step would add a dot to it or replace it.
  StopDots();
  Show(searchOBJ, false);
  Show(loadingTextOBJ, false);
  Show(matchFoundOBJ, true);
  SetOpponentData(match.Opponent());
  if (acceptButton) acceptButton->Owner().SetActive(true);
}

void SearchScreenUI::OnGetUserImageAsyncCompleted(const std::string& /*userId*/) {
  // Unsubscribing first makes this a one-time update, even when the checks below return early.
  DownloadImageManager::OnImageLoaded.Remove(this, &SearchScreenUI::OnGetUserImageAsyncCompleted);
  const auto manager = DownloadImageManager::i();
  if (!userImg || !manager) return;
  std::optional<std::string> id;
  if (const auto flow = GameFlow_Template::i(); flow && flow->Profile) id = flow->Profile->UserId();
  userImg->sprite = manager->GetImage(id.value_or(""));
}

void SearchScreenUI::OnGetOpponentImageAsyncCompleted(const std::string& /*userId*/) {}

void SearchScreenUI::ListFields(engine::FieldList& list) {
  list("acceptButton", acceptButton);
  list("searchOBJ", searchOBJ);
  list("matchFoundOBJ", matchFoundOBJ);
  list("loadingTextOBJ", loadingTextOBJ);
  list("userImg", userImg);
  list("userName", userName);
  list("opponentImg", opponentImg);
  list("opponentName", opponentName);
}

// The event is static and outlives this screen, so both handlers are taken off it here.
void SearchScreenUI::OnDisabled() { DownloadImageManager::OnImageLoaded.RemoveAll(this); }

void SearchScreenUI::SetUserData(const std::optional<ZelkorUser>& user) {
  // A missing user and a user with an empty name both get the translated word for the player.
  SetName(userName, user && !user->Username.empty() ? user->Username
                                                    : Localization::Translate("<MATCH_YOU>"));
  if (user) {
    ShowPhoto(userImg.Get(), *user, false);
  } else if (userImg) {
    userImg->sprite = ImageDictionary::GetImage(kPlayerPlaceholder);
  }
}

// Null means that no opponent is known yet, which gives the placeholder and the search text.
void SearchScreenUI::SetOpponentData(const std::shared_ptr<ZelkorUser>& opponent) {
  if (!opponent) {
    if (opponentImg) opponentImg->sprite = ImageDictionary::GetImage(kOpponentPlaceholder);
    SetText(opponentName, Localization::Translate("<SEARCH_OPPONENT>"));
    return;
  }
  SetName(opponentName, opponent->Username);
  ShowPhoto(opponentImg.Get(), *opponent, true);
}

void SearchScreenUI::ShowPhoto(engine::Image* image, const ZelkorUser& user, bool opponent) {
  // Nothing is downloaded when the photo is already held or there is no URL to fetch it from.
  if (user.Photo || user.PhotoURL.empty()) {
    if (image)
      image->sprite = user.Photo ? user.Photo : ImageDictionary::GetImage(kPlayerPlaceholder);
    return;
  }
  // The placeholder stands in until the photo is there, which may be at once.
  if (image) image->sprite = ImageDictionary::GetImage(kPlayerPlaceholder);
  const auto manager = DownloadImageManager::i();
  if (!manager) return;
  // Subscribed before the request, since a photo that is ready at once would otherwise be
  // announced to nobody.
  DownloadImageManager::OnImageLoaded.Add(this, &SearchScreenUI::OnGetUserImageAsyncCompleted);
  if (opponent) {
    DownloadImageManager::OnImageLoaded.Add(this,
                                            &SearchScreenUI::OnGetOpponentImageAsyncCompleted);
  }
  manager->GetImageAsync(user.UserId, user.PhotoURL, kPlayerPlaceholder);
}

void SearchScreenUI::StopDots() {
  dots_.Stop();
  dots_ = {};
}

// The first step appends to the search text; if that makes more than three characters, the text
// collapses to a single dot. From there it runs ".", "..", "..." and back to ".". It never ends by
// itself, so StopDots has to end it.
engine::Task SearchScreenUI::RunDots() {
  for (;;) {
    if (opponentName) {
      std::string& text = opponentName->text;
      text += '.';
      if (engine::utf8::Length(text) > kMostDots) text = ".";
    }
    co_await engine::Seconds(kDotsStep);
  }
}

}  // namespace game
