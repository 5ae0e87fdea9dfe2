/*
 * Passes each read to one text and each write to every text that is set. Read picks its source in
 * a fixed order, while WriteAll visits them all and tells the writer whether that text takes whole
 * font sizes.
 */
#include "ui/Localization/MultiText.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/objects/Object.h"

namespace game {

engine::Text& MultiText::Read() const {
  if (normalText) return *normalText;
  if (tmpText) return *tmpText;
  if (locText) return *locText;
  throw std::logic_error("MultiText Reference is null");
}

template <class Write>
void MultiText::WriteAll(Write write) const {
  // Without this check a write to an empty holder would pass unnoticed.
  if (!HasReference()) throw std::logic_error("MultiText Reference is null");
  if (normalText) write(*normalText, true);
  if (tmpText) write(*tmpText, false);
  if (locText) write(*locText, true);
}

std::string MultiText::text() const { return Read().text; }

void MultiText::SetText(const std::string& value) {
  WriteAll([&](engine::Text& each, bool) { each.text = value; });
}

void MultiText::SetUntrustedText(const std::string& value) {
  WriteAll([&](engine::Text& each, bool) {
    // Stays off afterwards: a later SetText does not turn tags back on.
    each.richText = false;
    each.text = value;
  });
}

float MultiText::fontSize() const {
  const engine::Text& read = Read();
  // Told apart by address: 24.7 reads as 24 from normalText or locText, but as 24.7 from tmpText.
  return &read == tmpText.Get() ? read.fontSize : std::floor(read.fontSize);
}

void MultiText::SetFontSize(float size) {
  WriteAll(
      [&](engine::Text& each, bool whole) { each.fontSize = whole ? std::floor(size) : size; });
}

int MultiText::fontSize_int() const { return static_cast<int>(std::floor(Read().fontSize)); }

engine::Color MultiText::color() const { return Read().color; }

void MultiText::SetColor(engine::Color value) {
  WriteAll([&](engine::Text& each, bool) { each.color = value; });
}

bool MultiText::enabled() const { return Read().IsEnabled(); }

void MultiText::SetEnabled(bool value) {
  WriteAll([&](engine::Text& each, bool) { each.SetEnabled(value); });
}

engine::Transform& MultiText::transform() const { return Read().Owner().transform; }

engine::Object& MultiText::gameObject() const { return Read().Owner(); }

std::size_t MultiText::Hash() const {
  // Looks in the reverse order of Read, so with both normalText and locText set the hash follows
  // locText. Setting or clearing a reference can change it, so leave the references alone while
  // the hash is in use.
  const engine::Text* last = locText   ? static_cast<engine::Text*>(locText.Get())
                             : tmpText ? tmpText.Get()
                                       : normalText.Get();
  return last ? std::hash<const void*>()(last) : static_cast<std::size_t>(-2123065216);
}

bool operator==(const MultiText& left, std::nullptr_t) { return !left.HasReference(); }

}  // namespace game
