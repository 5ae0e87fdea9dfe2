/*
 * Gives the Image on the same object a sprite that matches the language. Enabling subscribes to
 * the language signal and translates at once, or later when the table is ready; disabling
 * unsubscribes. Each run resolves the language, searches Images and hands over what it finds.
 */
#include "ui/Localization/LocalizationImageSwitcher.h"

#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationFollower.h"

namespace game {

void LocalizationImageSwitcher::Translate(Language language) {
  if (!Images) {
    Trace::LogWarning("LocalizationImageSwitcher: I dont have a Dictionary of Sprites!");
    return;
  }
  language = Localization::Resolve(language);
  std::shared_ptr<engine::Sprite> chosen;
  // An entry holding a null sprite counts as missing: with null under the selected language and a
  // sprite under English, English's is shown.
  for (const Language each : {language, Language::Unknown, Language::English}) {
    if (const auto* sprite = Images->TryGetValue(each); sprite && *sprite) {
      chosen = *sprite;
      break;
    }
  }
  // This entry may be null too, hence the second check.
  if (!chosen && Images->Count() > 0) chosen = Images->begin()->second;
  if (!chosen) {
    Trace::LogWarning("LocalizationImageSwitcher: No Image found on the dicctionary!");
    return;
  }
  if (auto* image = Owner().Get<engine::Image>()) image->sprite = std::move(chosen);
}

void LocalizationImageSwitcher::Translate(const std::string&, Language language) {
  Translate(language);
}

void LocalizationImageSwitcher::OnEnabled() {
  FollowLanguage(*this, &LocalizationImageSwitcher::OnLanguageChanged);
}

void LocalizationImageSwitcher::OnDisabled() {
  Localization::OnLanguageChange.Remove(this, &LocalizationImageSwitcher::OnLanguageChanged);
}

void LocalizationImageSwitcher::ListFields(engine::FieldList& list) { list("Images", Images); }

}  // namespace game
