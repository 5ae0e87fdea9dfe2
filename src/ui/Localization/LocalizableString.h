#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A text that is either shown as it stands or, written as a key such as "<HOME_PLAY>", translated
/// when read.
class LocalizableString {
 public:
  std::optional<std::string> value;
  bool translatable = false;

  LocalizableString() = default;
  LocalizableString(std::optional<std::string> text, bool isKey)
      : value(std::move(text)), translatable(isKey) {}
  /// A key if it holds both angle brackets.
  LocalizableString(const char* text);
  LocalizableString(const std::string& text);

  /// The translation in the selected language if it is a key that the table has, else the value.
  std::string GetString() const;
  operator std::string() const { return GetString(); }

  /// Two are equal when they hold the same value in the same way.
  bool operator==(const LocalizableString&) const = default;
  bool operator==(const std::string& text) const { return value == text; }
  bool operator==(const char* text) const { return text && value == std::string_view(text); }
};

}  // namespace game
