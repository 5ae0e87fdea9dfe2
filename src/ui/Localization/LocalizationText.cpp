#include "ui/Localization/LocalizationText.h"

#include "ui/Localization/Localization.h"

namespace game {

// Placeholder: translates on enabling, follows no language yet.
void LocalizationText::Translate(Language language) {
  if (oldArguments_) {
    Translate(language, *oldArguments_);
  } else {
    text = Localization::Translate(Key, language, {});
  }
}

void LocalizationText::Translate(Language language, const std::vector<std::string>& arguments) {
  oldArguments_ = arguments;
  text = Localization::Translate(Key, language, arguments);
}

void LocalizationText::Translate(const std::string& key, Language language) {
  Key = key;
  oldArguments_.reset();
  Translate(language);
}

void LocalizationText::Translate(const std::string& key, Language language,
                                 const std::vector<std::string>& arguments) {
  Key = key;
  Translate(language, arguments);
}

void LocalizationText::OnEnabled() {
  engine::Text::OnEnabled();
  if (!Key.empty()) Translate();
}

void LocalizationText::ListFields(engine::FieldList& list) {
  engine::Text::ListFields(list);
  list("Key", Key);
  list("UseDefaultFont", UseDefaultFont);
  list("UseAutoFont", UseAutoFont);
  list("Format_alias", Format_alias);
  list("ForceAllCaps", ForceAllCaps);
}

}  // namespace game
