/*
 * Splits a text into code points, each with the size and colour in force at that point.
 * `ParseRichText` offers each bracketed piece to one stack of open tags for sizes and another for
 * colours, so the two kinds may overlap without nesting properly. Tags stay in the result, marked,
 * which keeps its indices equal to those of the decoded text.
 */
#include "engine/text/RichText.h"

#include <string>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"
#include "engine/scenes/Styles.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPlainColors[] = {
    {"black", "#000"},     {"white", "#FFF"},     {"red", "#F00"},    {"green", "#008000"},
    {"blue", "#00F"},      {"yellow", "#FF0"},    {"cyan", "#0FF"},   {"magenta", "#F0F"},
    {"orange", "#FFA500"}, {"purple", "#800080"}, {"grey", "#808080"}};

std::optional<Color> ParseColor(const std::string& value) {
  // The palette comes first, so a project can give "red" a shade of its own.
  if (const auto named = Styles::Get().FindColor(value)) return named;
  for (const auto& [name, hex] : kPlainColors) {
    if (name == value) return Color::FromHex(hex);
  }
  return Color::FromHex(value);
}

std::optional<float> ParseSize(const std::string& value) {
  const auto size = ParseNumber<float>(value);
  // An empty optional compares as less than 0, so text that is no number is rejected together with
  // zero and negative sizes.
  return size > 0 ? size : std::nullopt;
}

/// The values of the tags of one name that are open, innermost last.
template <class T>
class OpenTags {
 public:
  using Parse = std::optional<T> (*)(const std::string&);

  OpenTags(const std::string& name, Parse parse)
      : opening_(name + '='), closing_('/' + name), parse_(parse) {}

  /// Follows what stands between two angle brackets; false if that is no such tag.
  bool Apply(const std::string& tag) {
    // A closing tag with nothing open falls through, fails the test for an opening one and is
    // shown as text.
    if (tag == closing_ && !values_.empty()) {
      values_.pop_back();
      return true;
    }
    if (!tag.starts_with(opening_)) return false;
    const std::optional<T> value = parse_(tag.substr(opening_.size()));
    // A value that cannot be parsed opens nothing, so its closing tag would end the enclosing one.
    if (value) values_.push_back(*value);
    return value.has_value();
  }

  std::optional<T> Current() const {
    return values_.empty() ? std::nullopt : std::optional(values_.back());
  }

 private:
  std::string opening_;
  std::string closing_;
  Parse parse_;
  std::vector<T> values_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  const std::u32string codePoints = utf8::Decode(text);
  OpenTags<float> sizes("size", ParseSize);
  OpenTags<Color> colors("color", ParseColor);

  // Answers the index after the tag that begins at `start`, or `start` if none does.
  const auto applyTagAt = [&](std::size_t start) {
    if (codePoints[start] != U'<') return start;
    // Stopping at a second `<` lets a stray one stand: in "a<b<size=20>" the first is ordinary
    // text and the second still begins a tag.
    const std::size_t last = codePoints.find_first_of(U"<>", start + 1);
    if (last == std::u32string::npos || codePoints[last] != U'>') return start;
    const std::string tag = utf8::Encode(codePoints.substr(start + 1, last - start - 1));
    return sizes.Apply(tag) || colors.Apply(tag) ? last + 1 : start;
  };

  std::vector<StyledCharacter> characters;
  characters.reserve(codePoints.size());
  std::size_t tagEnd = 0;
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    // Inside a tag nothing is looked up again. For "<size=9>A" the call at index 0 answers 8, so 0
    // to 7 are marked as tag and the A at 8 gets size 9. Where no tag begins, `tagEnd` equals `i`,
    // and the character is shown.
    if (i >= tagEnd) tagEnd = applyTagAt(i);
    characters.push_back({codePoints[i], i < tagEnd, sizes.Current(), colors.Current()});
  }
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (const char32_t codePoint : utf8::Decode(text)) characters.push_back({codePoint});
  return characters;
}

}  // namespace engine
