/*
 * Fills the panel's two halves, the player's and the opponent's, and animates dots while there is
 * no opponent. A photo comes from the user record or the placeholder at once; otherwise it is
 * requested from the download manager, and the shared image signal calls back here. Match changes
 * pass through OnMatchDataChange into SetOpponentData, which first switches the opponent area and
 * so also starts the dots. Each handle is tested before use, so a panel laid out with fewer parts
 * still works.
 */
#include "GameFlow/Multiplayer/TopPanelUIMatch.h"

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "core/Profile/Profile.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

void SetName(const engine::Handle<engine::Text>& text, const std::string& name) {
  if (!text) return;
  // Player names are free text, so markup in them is shown as typed instead of being interpreted.
  text->richText = false;
  text->text = name;
}

/// The sprite that the record carries, else the placeholder; null when a download is due.
std::shared_ptr<engine::Sprite> KnownPhoto(const ZelkorUser& user) {
  if (user.Photo) return user.Photo;
  if (user.PhotoURL.empty()) return ImageDictionary::GetImage("anonimo64");
  return nullptr;
}

}  // namespace

std::string TopPanelUIMatch::GetTopPanelInfo() {
  return Localization::Translate("<HOME_TOURNAMENTS>");
}

void TopPanelUIMatch::SetUserData(const ZelkorUser& user, int score, int) {
  if (auto photo = KnownPhoto(user)) {
    if (userPhoto) userPhoto->sprite = std::move(photo);
  } else if (const auto manager = DownloadImageManager::i()) {
    // Removing before adding leaves one registration even if the data is set again before a
    // download ends. Listening starts before the request, so an answer that comes at once is not
    // missed.
    DownloadImageManager::OnImageLoaded.Remove(this, &TopPanelUIMatch::PlayerPhotoLoaded);
    DownloadImageManager::OnImageLoaded.Add(this, &TopPanelUIMatch::PlayerPhotoLoaded);
    manager->GetImageAsync(user.UserId, user.PhotoURL, "game_anonimo64");
  }
  SetName(userName, user.Username);
  if (userScore) userScore->text = std::to_string(score);
}

void TopPanelUIMatch::PlayerPhotoLoaded(const std::string&) {
  // One call is enough: the listener goes before the checks, so it is gone even when they return
  // early.
  DownloadImageManager::OnImageLoaded.Remove(this, &TopPanelUIMatch::PlayerPhotoLoaded);
  const auto flow = GameFlow_Template::i();
  const auto manager = DownloadImageManager::i();
  if (!userPhoto || !manager || !flow || !flow->Profile || !flow->Profile->User) return;
  // The signal's argument is ignored; the picture is looked up by the profile's own user id.
  userPhoto->sprite = manager->GetImage(flow->Profile->User->UserId);
}

void TopPanelUIMatch::SetOpponentData(std::shared_ptr<ZelkorUser> opponent, int, int,
                                      bool hasOpponent) {
  ShowOpponentArea(hasOpponent);
  if (opponentScore) opponentScore->text = "??";
  // Without a record the name line shows the search text, and the photo is left as it was.
  if (!hasOpponent || !opponent) {
    if (opponentName) opponentName->text = Localization::Translate("<SEARCH_OPPONENT>");
    return;
  }
  if (auto photo = KnownPhoto(*opponent)) {
    if (opponentPhoto) opponentPhoto->sprite = std::move(photo);
  } else if (const auto manager = DownloadImageManager::i()) {
    DownloadImageManager::OnImageLoaded.Remove(this, &TopPanelUIMatch::PlayerPhotoLoaded);
    DownloadImageManager::OnImageLoaded.Add(this, &TopPanelUIMatch::PlayerPhotoLoaded);
    DownloadImageManager::OnImageLoaded.Remove(this, &TopPanelUIMatch::OpponentPhotoLoaded);
    DownloadImageManager::OnImageLoaded.Add(this, &TopPanelUIMatch::OpponentPhotoLoaded);
    manager->GetImageAsync(opponent->UserId, opponent->PhotoURL, "anonimo64");
  }
  SetName(opponentName, opponent->Username);
}

void TopPanelUIMatch::OnMatchDataChange(std::shared_ptr<MatchData> match) {
  if (match) SetOpponentData(match->Opponent(), 0, 0, match->hasOpponent());
}

void TopPanelUIMatch::ShowOpponentArea(bool present) {
  if (opponentPresentObj) opponentPresentObj->SetActive(present);
  if (opponentNotPresentObj) opponentNotPresentObj->SetActive(!present);
  // The dots sit in the area for an absent opponent, so a count left running there is unseen.
  if (present) return;
  // The loop in Dots never ends by itself, so the old one is stopped first; otherwise two loops
  // would switch the same dots at different counts.
  dots_.Stop();
  if (IsLive()) dots_ = Start(Dots());
}

engine::Task TopPanelUIMatch::Dots() {
  for (const auto& dot : noOpponentDots) {
    if (dot) dot->SetActive(false);
  }
  const int count = static_cast<int>(noOpponentDots.size());
  int lit = 1;
  while (true) {
    for (int i = 0; i < count; ++i) {
      if (noOpponentDots[i]) noOpponentDots[i]->SetActive(i < lit);
    }
    // Counts up to all dots lit, then to none. With three dots, lit runs 1, 2, 3, 0, 1, so a full
    // round takes four steps, or 6 seconds.
    lit = lit + 1 > count ? 0 : lit + 1;
    co_await engine::Seconds(kDotsStep);
  }
}

void TopPanelUIMatch::ListFields(engine::FieldList& list) {
  list("userPhoto", userPhoto);
  list("userName", userName);
  list("userScore", userScore);
  list("opponentPresentObj", opponentPresentObj);
  list("opponentNotPresentObj", opponentNotPresentObj);
  list("noOpponentDots", noOpponentDots);
  list("opponentPhoto", opponentPhoto);
  list("opponentName", opponentName);
  list("opponentScore", opponentScore);
}

}  // namespace game
