#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "engine/text/Text.h"
#include "ui/Localization/Language.h"

namespace game {

/// Translates the Text beside it, which keeps its own font and case: for texts that are not
/// LocalizationTexts themselves, such as those that a template shares with other screens.
class LocalizationText_TMP : public engine::Component {
 public:
  std::string Key;

  void Translate(Language language = Language::Unknown);
  /// Takes the key if the table has it.
  void Translate(const std::string& key, Language language);
  std::string text() const;

  void ListFields(engine::FieldList& list) override { list("Key", Key); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnLanguageChanged(Language language) { Translate(language); }
  engine::Text* Shown();

  engine::Handle<engine::Text> text_;
};

}  // namespace game
