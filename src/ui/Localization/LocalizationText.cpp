/*
 * Shows the translation of Key and redoes it when the language changes. The Translate overloads
 * set the font first, ask Localization for the answer and pass it to Show, which either writes it
 * to the text or logs the failure. The last arguments are kept in oldArguments_ for translations
 * that bring none of their own.
 */
#include "ui/Localization/LocalizationText.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationFollower.h"

namespace game {

// Values are matched by position, so their order must follow the members of dataInternalText.
dataInternalText dataInternalText::From(const engine::Text& source) {
  return {source.richText, source.lineSpacing,   source.text,        source.color,
          source.font,     source.bestFit,       source.fontSize,    source.alignment,
          source.wrap,     source.truncate,      source.minFontSize, source.maxFontSize,
          source.material, source.catchesPointer};
}

void LocalizationText::Translate(Language language) {
  Translate(language, Localization::kPlaceholders);
}

void LocalizationText::Translate(Language language, const std::vector<std::string>& arguments) {
  SetMyFont();
  // A translation that only repeats itself keeps the real arguments given earlier.
  const bool placeholders = !arguments.empty() && arguments.front() == "arg1";
  // After a call with {"7"}, one with the placeholders uses {"7"} again, while {"8"} or an empty
  // list replaces it.
  const bool keptReal =
      oldArguments_ && !oldArguments_->empty() && oldArguments_->front() != "arg1";
  const std::vector<std::string> used = placeholders && keptReal ? *oldArguments_ : arguments;
  const std::string answer = Localization::Translate(Key, language, used);
  oldArguments_ = used;
  Show(answer, language, ForceAllCaps);
}

void LocalizationText::Translate(const std::string& key, Language language) {
  SetMyFont();
  // A key that the table lacks leaves Key as it was, and the old key is translated instead.
  if (Localization::KeyExists(key)) Key = key;
  Show(Localization::Translate(Key, language, {}), language, ForceAllCaps);
}

void LocalizationText::Translate(const std::string& key, Language language,
                                 const std::vector<std::string>& arguments) {
  SetMyFont();
  if (Localization::KeyExists(key)) Key = key;
  // Kept, so that a change of language shows these and not the placeholders.
  oldArguments_ = arguments;
  Show(Localization::Translate(Key, language, arguments), language, false);
}

void LocalizationText::Show(const std::string& answer, Language language, bool allCaps) {
  // On an error marker the text keeps what it showed before. A component with an empty Key fails
  // silently, as it has nothing to look up.
  if (answer == "[er1]" || answer == "[er2]") {
    if (Key.empty()) return;
    engine::Log::Error(answer == "[er1]"
                           ? "Localization Error: Language not found: " +
                                 Localization::LanguageToString(Localization::Resolve(language))
                           : "Localization Error: Key not found: " + Key);
    return;
  }
  text = allCaps ? engine::utf8::ToUpper(answer) : answer;
}

// UseDefaultFont wins over Format_alias; with UseAutoFont off, neither counts and the font is left
// alone.
void LocalizationText::SetMyFont() {
  if (!UseAutoFont) return;
  // Without settings there is no font to choose, and the authored one stays.
  if (auto chosen = UseDefaultFont ? Localization::Get_Font_Default()
                                   : Localization::Get_Font_Auto(Format_alias)) {
    font = std::move(chosen);
  }
}

void LocalizationText::CopyFromText(const dataInternalText& data) {
  richText = data.supportRichText;
  lineSpacing = data.lineSpacing;
  text = data.text;
  color = data.color;
  font = data.font;
  bestFit = data.resizeTextForBestFit;
  fontSize = data.fontSize;
  alignment = data.alignment;
  wrap = data.wrap;
  truncate = data.truncate;
  minFontSize = data.resizeTextMinSize;
  maxFontSize = data.resizeTextMaxSize;
  material = data.material;
  catchesPointer = data.raycastTarget;
}

// With rich text off, tags inside the string appear as plain characters. Key is untouched, so the
// next successful translation replaces this text, but rich text stays off until something sets it
// again.
void LocalizationText::SetUntrustedText(std::string shown) {
  richText = false;
  text = std::move(shown);
}

void LocalizationText::OnEnabled() {
  engine::Text::OnEnabled();
  FollowLanguage(*this, &LocalizationText::OnLanguageChanged);
}

void LocalizationText::OnDisabled() {
  // Undone in the reverse order of OnEnabled, so the subscription ends before the base class is
  // disabled.
  Localization::OnLanguageChange.Remove(this, &LocalizationText::OnLanguageChanged);
  engine::Text::OnDisabled();
}

void LocalizationText::OnTextLaidOut() { OnTranslated.Emit(text); }

void LocalizationText::ListFields(engine::FieldList& list) {
  engine::Text::ListFields(list);
  list("Key", Key);
  list("UseDefaultFont", UseDefaultFont);
  list("UseAutoFont", UseAutoFont);
  list("Format_alias", Format_alias);
  list("ForceAllCaps", ForceAllCaps);
}

}  // namespace game
