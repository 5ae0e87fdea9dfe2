/*
 * Fills one row of a score list from a user: name, place, score, photo and, in one form, a prize.
 * The Initialize overloads share SetUser for the name and photo. A photo that must be fetched
 * starts as a placeholder; the row then listens to OnAtlasUpdated and takes its sprite again by
 * the stored userID after each packing, until it is cleared or disabled. The forms that take a
 * pointer hide the whole row for a null user.
 */
#include "screens/Multiplayer/ScoresUI.h"

#include <fmt/core.h>

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "services/User/ZelkorUser.h"

namespace game {

namespace {

constexpr auto kNoPhoto = "anonimo64";

}  // namespace

void ScoresUI::Initialize(const ZelkorUser* user, std::int64_t position, bool isPlayer,
                          bool loadPhoto) {
  if (!user) return Clear();
  SetUser(*user, loadPhoto);
  SetRank(position);
  if (scoreBG) scoreBG->color = isPlayer ? playerColor : normalColor;
  if (userMask) userMask->color = scoreBG ? scoreBG->color : isPlayer ? playerColor : normalColor;
  if (score) score->text = std::to_string(user->Score);
  ShowPrize(false);
}

void ScoresUI::Initialize(const ZelkorUser* user, std::int64_t position, bool isPlayer,
                          bool loadPhoto, const std::string& currency, std::int64_t prize) {
  if (!user) return Clear();
  Initialize(user, position, isPlayer, loadPhoto);
  if (!prizeImage || !prizeText) return;
  if (!currency.empty()) {
    prizeImage->sprite = GetCurrencySprite(currency, position);
    prizeText->text = "+" + std::to_string(prize);
  }
  // A currency with a prize of 0 has its text set to "+0" but stays hidden.
  ShowPrize(prize > 0 && !currency.empty());
}

void ScoresUI::Initialize(const ZelkorUser& user, bool, bool loadPhoto) {
  SetUser(user, loadPhoto);
  ShowPrize(false);
}

void ScoresUI::SetUser(const ZelkorUser& user, bool loadPhoto) {
  userID = user.UserId;
  if (username) {
    // Names come from other players: shown as they are, never read as markup.
    username->richText = false;
    username->text = user.Username;
  }
  if (!photo) return;
  // With loading off, even a ready user.Photo gives way to the placeholder.
  if (!loadPhoto || user.UserId.empty()) {
    photo->sprite = ImageDictionary::GetImage(kNoPhoto);
  } else if (!user.Photo && !user.PhotoURL.empty()) {
    // Listens before asking, so that no packing is missed, and takes the old handler off first
    // because a row can be filled again for another user.
    DownloadImageManager::OnAtlasUpdated.Remove(this, &ScoresUI::OnGetImageAsyncCompleted);
    DownloadImageManager::OnAtlasUpdated.Add(this, &ScoresUI::OnGetImageAsyncCompleted);
    const auto manager = DownloadImageManager::instance();
    photo->sprite = manager ? manager->GetAtlasImageAsync(user.UserId, user.PhotoURL)
                            : ImageDictionary::GetImage(kNoPhoto);
  } else {
    photo->sprite = user.Photo ? user.Photo : ImageDictionary::GetImage(kNoPhoto);
  }
}

void ScoresUI::SetRank(std::int64_t position) {
  // Positions count from 0, the label from 1. With three colours, position 1 reads "2." in the
  // second colour and position 7 reads "8." in the last; a negative position also takes the last.
  if (positionText) positionText->text = fmt::format("{0}.", position + 1);
  if (positionText && !positionColors.empty()) {
    const bool listed = position >= 0 && position < std::ssize(positionColors);
    positionText->color = listed ? positionColors[position] : positionColors.back();
  }
  // A negative position leaves the icons as they were.
  if (position < 0) return;
  if (position < std::ssize(positionIcons)) {
    for (std::int64_t i = 0; i < std::ssize(positionIcons); ++i) {
      if (positionIcons[i]) positionIcons[i]->SetActive(i == position);
    }
    return;
  }
  // Past the last icon, the first active one is switched off and the search ends. This counts on
  // at most one being active, as the branch above leaves them.
  for (const auto& icon : positionIcons) {
    if (icon && icon->IsActive()) {
      icon->SetActive(false);
      return;
    }
  }
}

void ScoresUI::ShowPrize(bool shown) {
  if (!prizeImage) return;
  // Switches the image's parent, so everything under it shows or hides together.
  if (engine::Object* holder = prizeImage->Owner().Parent()) holder->SetActive(shown);
}

void ScoresUI::Clear() {
  DownloadImageManager::OnAtlasUpdated.Remove(this, &ScoresUI::OnGetImageAsyncCompleted);
  Owner().SetActive(false);
}

void ScoresUI::OnGetImageAsyncCompleted() {
  if (!photo) return;
  const auto manager = DownloadImageManager::instance();
  // Asks for the row's current user, so a row refilled during a download does not get the earlier
  // user's photo.
  photo->sprite = manager ? manager->GetImage(userID) : ImageDictionary::GetImage(kNoPhoto);
}

// The currency name is ignored: positions 0 to 2 have their own pictures, and every other one,
// negative ones too, gets "Mult_CoinStack".
std::shared_ptr<engine::Sprite> ScoresUI::GetCurrencySprite(const std::string&,
                                                            std::int64_t position) {
  switch (position) {
    case 0:
      return ImageDictionary::GetImage("Mult_Box");
    case 1:
      return ImageDictionary::GetImage("Mult_Bucket");
    case 2:
      return ImageDictionary::GetImage("Mult_CoinBag");
    default:
      return ImageDictionary::GetImage("Mult_CoinStack");
  }
}

void ScoresUI::OnDisabled() {
  // The signal is static and outlasts the row, so the handler must come off here.
  DownloadImageManager::OnAtlasUpdated.Remove(this, &ScoresUI::OnGetImageAsyncCompleted);
}

void ScoresUI::ListFields(engine::FieldList& list) {
  list("username", username);
  list("positionText", positionText);
  list("photo", photo);
  list("scoreBG", scoreBG);
  list("userMask", userMask);
  list("score", score);
  list("positionIcons", positionIcons);
  list("positionColors", positionColors);
  list("firstColor", firstColor);
  list("secondColor", secondColor);
  list("thirdColor", thirdColor);
  list("normalColor", normalColor);
  list("playerColor", playerColor);
  list("prizeImage", prizeImage);
  list("prizeText", prizeText);
}

}  // namespace game
