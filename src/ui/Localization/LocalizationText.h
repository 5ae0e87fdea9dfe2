#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "ui/Localization/Language.h"

namespace game {

/// A text that shows the translation of its key, and follows the language.
class LocalizationText : public engine::Text {
 public:
  std::string Key;
  bool UseDefaultFont = false;
  bool UseAutoFont = true;
  std::string Format_alias = "default";
  bool ForceAllCaps = false;

  /// Unknown stands for the chosen language.
  void Translate(Language language = Language::Unknown);
  void Translate(Language language, const std::vector<std::string>& arguments);
  void Translate(const std::string& key, Language language);
  void Translate(const std::string& key, Language language,
                 const std::vector<std::string>& arguments);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;

 private:
  std::optional<std::vector<std::string>> oldArguments_;
};

}  // namespace game
