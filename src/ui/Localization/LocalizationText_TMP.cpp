/*
 * Puts the translation of Key into the Text on the same object, on request and on language changes
 * while enabled, and keeps error answers off the screen.
 */
#include "ui/Localization/LocalizationText_TMP.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationFollower.h"

namespace game {

engine::Text* LocalizationText_TMP::Shown() {
  if (!text_) text_ = Owner().Get<engine::Text>();
  return text_.Get();
}

void LocalizationText_TMP::Translate(Language language) {
  const std::string answer = Localization::Translate(Key, language, {});
  // Errors come back as ordinary strings, so they are caught before the text is touched. An empty
  // Key fails without a log entry.
  if (answer == "[er1]" || answer == "[er2]") {
    if (!Key.empty()) {
      engine::Log::Error(answer == "[er1]"
                             ? "Localization Error: Language not found: " +
                                   Localization::LanguageToString(Localization::Resolve(language))
                             : "Localization Error: Key not found: " + Key);
    }
    return;
  }
  if (engine::Text* shown = Shown()) shown->text = answer;
}

void LocalizationText_TMP::Translate(const std::string& key, Language language) {
  // With an unknown key the old one stays and is translated again.
  if (Localization::KeyExists(key)) Key = key;
  Translate(language);
}

// Does not look the Text up, so it gives an empty string until Shown has found one.
std::string LocalizationText_TMP::text() const { return text_ ? text_->text : std::string(); }

void LocalizationText_TMP::OnEnabled() {
  Shown();
  FollowLanguage(*this, &LocalizationText_TMP::OnLanguageChanged);
}

void LocalizationText_TMP::OnDisabled() {
  Localization::OnLanguageChange.Remove(this, &LocalizationText_TMP::OnLanguageChanged);
}

}  // namespace game
