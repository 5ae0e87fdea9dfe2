/*
 * Decides at construction whether a text is a key, but translates on each read, so a new language
 * shows at the next read.
 */
#include "ui/Localization/LocalizableString.h"

#include "ui/Localization/Localization.h"

namespace game {
namespace {

// Order and place do not count: "a > b < c" passes too.
bool LooksLikeKey(std::string_view text) {
  return text.find('<') != std::string_view::npos && text.find('>') != std::string_view::npos;
}

}  // namespace

LocalizableString::LocalizableString(const char* text) {
  if (!text) return;
  value = text;
  translatable = LooksLikeKey(text);
}

LocalizableString::LocalizableString(const std::string& text)
    : value(text), translatable(LooksLikeKey(text)) {}

std::string LocalizableString::GetString() const {
  if (!value) return {};
  if (translatable && Localization::KeyExists(*value))
    return Localization::TranslateNoError(*value);
  return *value;
}

}  // namespace game
