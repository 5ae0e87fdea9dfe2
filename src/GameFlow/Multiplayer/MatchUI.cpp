/*
 * Fills one row of a match list from a MatchData and keeps the photos in it current. Initialize
 * draws the two players first, then settles the scores, the colour, the result and the action of a
 * press. A photo comes in two steps: AtlasPhoto asks for it and gives a sprite to show at once,
 * and the handlers look it up again when the shared atlas signal fires. The row listens to that
 * signal from Initialize until Clear, so a row that is put away has to be cleared. Parts of the
 * row that are not set are skipped.
 */
#include "GameFlow/Multiplayer/MatchUI.h"

#include <string>

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Actions.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

/// Whoever plays on this device; a player without an account has an empty record.
ZelkorUser CurrentUser() {
  // Any link of this chain may be absent, and then the caller gets a default user, whose empty
  // name ShowPlayer replaces with a localized word.
  const auto flow = GameFlow_Template::i();
  if (!flow || !flow->Profile || !flow->Profile->User) return {};
  return *flow->Profile->User;
}

// A null sprite is written too and replaces the picture before it; only a missing image is
// skipped.
void SetImage(const engine::Handle<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
  if (image) image->sprite = std::move(sprite);
}

/// Names come from other players: shown as written, never read as markup.
void SetName(const engine::Handle<engine::Text>& text, const std::string& name) {
  if (!text) return;
  text->richText = false;
  text->text = name;
}

// Leaves the markup setting as it is, since the values given to it here are numbers and localized
// strings; names of players go through SetName.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Without the photo manager every player shows the placeholder.
std::shared_ptr<engine::Sprite> AtlasPhoto(const std::string& userID, const std::string& url) {
  const auto manager = DownloadImageManager::i();
  return manager ? manager->GetAtlasImageAsync(userID, url)
                 : ImageDictionary::GetImage("anonimo64");
}

// The lookup after an atlas update: it needs only the user id, because AtlasPhoto has already
// handed over the address.
std::shared_ptr<engine::Sprite> PackedPhoto(const std::string& userID) {
  const auto manager = DownloadImageManager::i();
  return manager ? manager->GetImage(userID) : ImageDictionary::GetImage("anonimo64");
}

}  // namespace

void MatchUI::Initialize(std::shared_ptr<MatchData> shown, std::function<void()> onMatchClicked) {
  match = std::move(shown);
  if (!match) return;
  ShowPlayer();
  ShowOpponent();

  const bool grey = match->isMatchGrey();
  const MatchScore score = match->Score();
  // The two sides are masked by different tests. In a grey match that is no longer playable, a
  // score of 40 to 25 reads "40" against "0": the player sees their own points while the
  // opponent's stay hidden.
  SetText(userScoreText, match->IsPlayable() ? "0" : std::to_string(score.user));
  SetText(opponentScoreText, grey ? "0" : std::to_string(score.opponent));

  const bool won = score.user > score.opponent;
  const bool lost = score.user < score.opponent;
  // Grey is tested first, so an unsettled match stays neutral whatever its scores are. Otherwise 3
  // to 5 gives the defeat colour, 5 to 3 the victory colour, and 4 to 4 is neither lost nor won
  // and falls through to the draw colour.
  const engine::Color color = grey   ? normalColor
                              : lost ? defeatColor
                              : won  ? victoryColor
                                     : drawColor;
  for (const auto& background : backgrounds) {
    if (background) background->color = color;
  }
  SetText(stateText, Localization::Translate(lost ? "<DEFEAT>" : won ? "<VICTORY>" : "<DRAW>"));
  // The text is written even for a grey match, but its object is hidden then, so the word for a
  // result does not show early.
  if (stateText) stateText->Owner().SetActive(!grey);
  Show(userWonIMG, !grey && won);
  Show(opponentWonIMG, !grey && lost);

  // A reused row must not run the action of the match that it showed before.
  onClick = match->hasOpponent() ? std::move(onMatchClicked) : nullptr;
  if (button) button->Interactable(match->hasOpponent());
}

void MatchUI::ShowPlayer() {
  const ZelkorUser user = CurrentUser();
  // Removed before it is added, so that a row initialized twice without a Clear between does not
  // listen twice.
  DownloadImageManager::OnAtlasUpdated.Remove(this, &MatchUI::PlayerPhotoUpdated);
  DownloadImageManager::OnAtlasUpdated.Add(this, &MatchUI::PlayerPhotoUpdated);
  SetImage(userImg, AtlasPhoto(user.UserId, user.PhotoURL));
  // A player without an account has no name of their own.
  SetName(userName, user.Username.empty() ? Localization::Translate("<MATCH_YOU>") : user.Username);
}

void MatchUI::ShowOpponent() {
  const auto& opponent = match->Opponent();
  if (!match->hasOpponent()) {
    SetImage(opponentImg, ImageDictionary::GetImage("anonimo?"));
    SetText(opponentName, Localization::Translate("<SEARCH_OPPONENT>"));
    // Both paths through this method set the colour, because a reused row still has the one from
    // its last match.
    if (opponentName) opponentName->color = NoOpponentTextColor;
    return;
  }
  // With a photo already loaded, or no address to load one from, there is nothing to wait for, so
  // this path adds no listener. A loaded photo wins over an address.
  if (opponent->Photo || opponent->PhotoURL.empty()) {
    SetImage(opponentImg,
             opponent->Photo ? opponent->Photo : ImageDictionary::GetImage("anonimo64"));
  } else {
    DownloadImageManager::OnAtlasUpdated.Remove(this, &MatchUI::OpponentPhotoUpdated);
    DownloadImageManager::OnAtlasUpdated.Add(this, &MatchUI::OpponentPhotoUpdated);
    SetImage(opponentImg, AtlasPhoto(opponent->UserId, opponent->PhotoURL));
  }
  SetName(opponentName, opponent->Username);
  if (opponentName) opponentName->color = OpponentTextColor;
}

// The handler is not told whose photo changed, so it looks up its own again at each update.
void MatchUI::PlayerPhotoUpdated() { SetImage(userImg, PackedPhoto(CurrentUser().UserId)); }

void MatchUI::OpponentPhotoUpdated() {
  // The match may have been replaced since the listener was added. Leaving early also keeps the
  // present picture when the manager is gone, where PackedPhoto would put the placeholder over it.
  if (!opponentImg || !DownloadImageManager::i() || !match || !match->Opponent()) return;
  SetImage(opponentImg, PackedPhoto(match->Opponent()->UserId));
}

void MatchUI::ShowMatch() {
  if (onClick) onClick();
}

void MatchUI::Clear() {
  // Both are removed without asking whether they were added, as ShowOpponent adds its listener
  // only for a photo still to be loaded.
  DownloadImageManager::OnAtlasUpdated.Remove(this, &MatchUI::PlayerPhotoUpdated);
  DownloadImageManager::OnAtlasUpdated.Remove(this, &MatchUI::OpponentPhotoUpdated);
  // Being inactive is also what marks a row as free: ReclaimMatchesUI::TakeRow hands out the
  // inactive rows of its pool.
  Owner().SetActive(false);
  onClick = nullptr;
}

// The match and onClick are not listed; they are set at run time.
void MatchUI::ListFields(engine::FieldList& list) {
  list("backgrounds", backgrounds);
  list("stateText", stateText);
  list("button", button);
  list("userImg", userImg);
  list("userName", userName);
  list("userScoreText", userScoreText);
  list("userWonIMG", userWonIMG);
  list("opponentImg", opponentImg);
  list("opponentName", opponentName);
  list("opponentScoreText", opponentScoreText);
  list("opponentWonIMG", opponentWonIMG);
  list("normalColor", normalColor);
  list("victoryColor", victoryColor);
  list("defeatColor", defeatColor);
  list("drawColor", drawColor);
  list("OpponentTextColor", OpponentTextColor);
  list("NoOpponentTextColor", NoOpponentTextColor);
}

void MatchUI::ListActions(engine::ActionTable& table) {
  table("ShowMatch", this, &MatchUI::ShowMatch);
}

}  // namespace game
