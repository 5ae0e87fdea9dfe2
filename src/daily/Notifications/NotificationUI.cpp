/*
 * Fills the notice card with translated texts and a picture that arrives later by download.
 */
#include "daily/Notifications/NotificationUI.h"

#include "engine/objects/References.h"
#include "screens/DownloadImage/DownloadImageManager.h"
#include "screens/ImageDictionary/ImageDictionary.h"

namespace game {
namespace {

constexpr auto kNoPicture = "anonimo64";

std::string TextOf(const std::string& key, const Localization::Arguments& arguments = {}) {
  // Keys come without brackets, so "TITLE" is looked up as "<TITLE>"; an empty key gives an empty
  // text, with no lookup.
  return key.empty() ? std::string() : Localization::Translate("<" + key + ">", arguments);
}

}  // namespace

void NotificationUI::Initialize(const std::string& title, const std::string& body,
                                const std::string& icon, const Localization::Arguments& bodyArgs) {
  if (titleText) titleText->text = TextOf(title);
  if (bodyText) bodyText->text = TextOf(body, bodyArgs);
  // Ends the previous download first, or its late picture could replace the new one.
  download_.Stop();
  download_ = Start(DownloadImageManager::GetImageWithoutSave(
      icon, [self = engine::Handle<NotificationUI>(this)](std::shared_ptr<engine::Sprite> sprite) {
        // The card or its image may be gone when the download ends. Without a sprite, the stock
        // picture is shown.
        if (!self || !self->iconImg) return;
        self->iconImg->sprite = sprite ? std::move(sprite) : ImageDictionary::GetImage(kNoPicture);
      }));
}

void NotificationUI::ListFields(engine::FieldList& list) {
  list("titleText", titleText);
  list("bodyText", bodyText);
  list("iconImg", iconImg);
  list("InUse", InUse);
}

}  // namespace game
