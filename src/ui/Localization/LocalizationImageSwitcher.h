#pragma once

#include <memory>
#include <string>

#include "core/SerializableDictionary.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "ui/Localization/Language.h"

namespace game {

using LocalizationImageSwitcher_Dictionary =
    SerializableDictionary<Language, std::shared_ptr<engine::Sprite>>;

/// Gives the Image beside it the picture of the selected language: that language's, else the one
/// for Unknown, else English's, else the first. Follows the language.
class LocalizationImageSwitcher : public engine::Component {
 public:
  std::optional<LocalizationImageSwitcher_Dictionary> Images;

  void Translate(Language language = Language::Unknown);
  /// The key is not used: pictures go by language alone.
  void Translate(const std::string& key, Language language);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnLanguageChanged(Language language) { Translate(language); }
};

}  // namespace game
