#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/text/Text.h"
#include "ui/Localization/Language.h"

namespace game {

/// What a text looks like, to be copied onto another.
struct dataInternalText {
  bool supportRichText = true;
  float lineSpacing = 1;
  std::string text;
  engine::Color color = engine::Color::White();
  std::shared_ptr<engine::Font> font;
  bool resizeTextForBestFit = false;
  float fontSize = 40;
  engine::Alignment alignment = engine::Alignment::Center;
  bool wrap = true;
  bool truncate = false;
  float resizeTextMinSize = 24;
  float resizeTextMaxSize = 40;
  std::shared_ptr<engine::TextMaterial> material;
  bool raycastTarget = false;

  /// A snapshot of a text as it is now.
  static dataInternalText From(const engine::Text& source);
};

/// A text that shows the translation of its key, and follows the language.
///
/// Its font follows the language too, from the format `Format_alias` of the translation service,
/// unless `UseAutoFont` is off. Markers that were never given arguments show "arg1", "arg2"...
/// A failed translation leaves the text as it was, and logs.
class LocalizationText : public engine::Text {
 public:
  std::string Key;
  bool UseDefaultFont = false;
  bool UseAutoFont = true;
  std::string Format_alias = "default";
  bool ForceAllCaps = false;
  /// Told the shown text whenever it is laid out anew.
  engine::Signal<const std::string&> OnTranslated;

  /// The own key again, with the arguments given last. Unknown stands for the selected language.
  void Translate(Language language = Language::Unknown);
  /// The own key with these arguments, which are kept for later translations.
  void Translate(Language language, const std::vector<std::string>& arguments);
  /// Takes the key if the table has it, and shows it.
  void Translate(const std::string& key, Language language);
  /// The same with arguments, which are kept; not upper-cased.
  void Translate(const std::string& key, Language language,
                 const std::vector<std::string>& arguments);

  /// The font of the format in the selected language, or the default one.
  void SetMyFont();
  void CopyFromText(const dataInternalText& data);
  /// Shows a text as it stands, tags and all: for what a player wrote, such as a name.
  void SetUntrustedText(std::string shown);

  const std::optional<std::vector<std::string>>& oldArguments() const { return oldArguments_; }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnTextLaidOut() override;

 private:
  void OnLanguageChanged(Language language) { Translate(language); }
  /// Writes the answer unless it is an error, which is logged.
  void Show(const std::string& answer, Language language, bool allCaps);

  std::optional<std::vector<std::string>> oldArguments_;
};

}  // namespace game
