#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Handle.h"
#include "engine/text/Text.h"
#include "ui/Localization/LocalizationText.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

/// One text slot of a screen, whichever kind of text fills it: a plain text, a text translated by
/// a LocalizationText_TMP beside it, or a LocalizationText. Reads take the first that is set, in
/// that order, and writes go to all. With none set, each throws "MultiText Reference is null":
/// compare with nullptr first.
class MultiText {
 public:
  engine::Handle<engine::Text> normalText;
  engine::Handle<engine::Text> tmpText;
  engine::Handle<LocalizationText> locText;

  MultiText() = default;
  MultiText(engine::Handle<engine::Text> normal, engine::Handle<engine::Text> tmp,
            engine::Handle<LocalizationText> loc)
      : normalText(std::move(normal)), tmpText(std::move(tmp)), locText(std::move(loc)) {}

  std::string text() const;
  void SetText(const std::string& value);
  /// Shows what a player wrote, such as a name, with its tags as they stand.
  void SetUntrustedText(const std::string& value);
  float fontSize() const;
  /// Floored for the plain and the translated text.
  void SetFontSize(float size);
  int fontSize_int() const;
  void SetFontSize_int(int size) { SetFontSize(static_cast<float>(size)); }
  engine::Color color() const;
  void SetColor(engine::Color value);
  bool enabled() const;
  void SetEnabled(bool value);
  engine::Transform& transform() const;
  engine::Object& gameObject() const;
  /// Layout and meshes are worked out anew in every frame; these are for callers that say so.
  void SetVerticesDirty() const {}
  void SetAllDirty() const {}

  bool HasReference() const { return normalText || tmpText || locText; }
  /// Only the same holder, and only one that is set.
  bool Equals(const MultiText* other) const { return other == this && HasReference(); }
  std::size_t Hash() const;

 private:
  /// The first that is set.
  engine::Text& Read() const;
  template <class Write>
  void WriteAll(Write write) const;
};

/// An empty holder is equal to nothing.
bool operator==(const MultiText& left, std::nullptr_t);
/// Two holders are equal only when they are one, and it is set.
inline bool operator==(const MultiText& left, const MultiText& right) {
  return left.Equals(&right);
}

}  // namespace game
