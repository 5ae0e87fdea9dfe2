/*
 * Parses only the root tag of an SVG text and leaves the drawing itself to DecodeSvg. The
 * constructor takes the attributes off the tag one by one, turns size, view box and border into
 * numbers and gathers the other text unchanged. Draw puts a new root tag with the wanted pixel
 * size in front of that text, so one parsed drawing serves many sizes, and then recolours the
 * transparent pixels.
 */
#include "engine/graphics/Svg.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/graphics/ImageFiles.h"

namespace engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n";

/// What follows the name of the root element.
std::string_view AfterRootName(std::string_view text) {
  for (std::size_t at = text.find('<'); at != kNowhere; at = text.find('<', at + 1)) {
    if (text.substr(at).starts_with("<svg")) return text.substr(at + 4);
    // Skips comments, as they may mention the root element too. If one is not closed, `at` becomes
    // the text's end and the search fails; npos would wrap to 0 in `at + 1` and start the search
    // over.
    if (text.substr(at).starts_with("<!--")) at = std::min(text.find("-->", at), text.size());
  }
  throw std::invalid_argument("there is no <svg> element");
}

struct Attribute {
  std::string_view name;
  std::string_view value;
  /// As written, with the blanks before it.
  std::string_view text;
};

/// Takes the next attribute off the front of a tag; nothing at the tag's end.
std::optional<Attribute> TakeAttribute(std::string_view& tag) {
  const std::size_t start = tag.find_first_not_of(kBlanks);
  if (start != kNowhere && (tag[start] == '>' || tag[start] == '/')) return std::nullopt;
  const std::size_t open = tag.find_first_of("\"'");
  // Only the same kind of quote closes the value, so the other kind may stand inside it. A tag
  // that runs out has no quote left and ends up in the throw below.
  const std::size_t close = open == kNowhere ? kNowhere : tag.find(tag[open], open + 1);
  if (close == kNowhere) throw std::invalid_argument("the <svg> tag is not closed");
  const Attribute attribute{tag.substr(start, tag.find_first_of("= \t\r\n", start) - start),
                            tag.substr(open + 1, close - open - 1), tag.substr(0, close + 1)};
  tag.remove_prefix(close + 1);
  return attribute;
}

/// The attribute's four numbers; a single one stands for all.
std::vector<float> FourNumbers(const Attribute& attribute) {
  constexpr std::string_view kSeparators = ", \t\r\n";
  const std::string_view text = attribute.value;
  const std::invalid_argument malformed(fmt::format("{} must be four numbers", attribute.name));
  std::vector<float> numbers;
  for (std::size_t at = text.find_first_not_of(kSeparators); at != kNowhere;) {
    const std::size_t end = text.find_first_of(kSeparators, at);
    // For the last number `end` is npos: substr then stops at the end of the text, and the next
    // search from npos finishes the loop.
    const auto number = ParseNumber<float>(text.substr(at, end - at));
    if (!number) throw malformed;
    numbers.push_back(*number);
    at = text.find_first_not_of(kSeparators, end);
  }
  // The braces make a copy, since assign must not read from an element that it is overwriting.
  if (numbers.size() == 1) numbers.assign(4, float{numbers[0]});
  if (numbers.size() != 4) throw malformed;
  return numbers;
}

/// 0 for a length in other units than pixels.
float Length(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  // The constructor treats 0 as no size given and falls back on the view box.
  return ParseNumber<float>(text).value_or(0);
}

bool Fits(const Insets& border, Vec2 size) {
  return std::min({border.left, border.top, border.right, border.bottom}) >= 0 &&
         border.Total().x <= size.x && border.Total().y <= size.y;
}

// Works in place: a filled pixel keeps alpha 0 and only a neighbour with more alpha than that is
// copied, so colours written earlier in the pass do not spread further. A pixel without visible
// neighbours keeps its own colour.
void SpreadColorIntoTransparency(Bitmap& picture) {
  const int lastColumn = picture.Width() - 1, lastRow = picture.Height() - 1;
  for (int y = 0; y <= lastRow; ++y) {
    const Rgba8* rows[] = {picture.Row(std::max(y - 1, 0)), picture.Row(y),
                           picture.Row(std::min(y + 1, lastRow))};
    for (int x = 0; x <= lastColumn; ++x) {
      if (rows[1][x].a > 0) continue;
      Rgba8 strongest = rows[1][x];
      for (const Rgba8* row : rows) {
        for (const Rgba8 near :
             {row[std::max(x - 1, 0)], row[x], row[std::min(x + 1, lastColumn)]}) {
          if (near.a > strongest.a) strongest = near;
        }
      }
      picture.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace

Svg::Svg(std::string_view text) {
  text = AfterRootName(text);
  while (const auto attribute = TakeAttribute(text)) {
    if (attribute->name == "width") {
      size_.x = Length(attribute->value);
    } else if (attribute->name == "height") {
      size_.y = Length(attribute->value);
    } else if (attribute->name == "viewBox") {
      const auto box = FourNumbers(*attribute);
      viewBox_ = Rect::FromSize({box[0], box[1]}, {box[2], box[3]});
    } else if (attribute->name == "data-border") {
      const auto sides = FourNumbers(*attribute);
      border_ = {sides[0], sides[1], sides[2], sides[3]};
    } else if (attribute->name != "preserveAspectRatio") {
      // Keeps the blanks before it, so that it can directly follow the attributes that Draw
      // writes. Draw also sets preserveAspectRatio, and a tag may not carry the same attribute
      // twice, hence the exception above.
      rest_ += attribute->text;
    }
  }
  rest_ += text;

  // Width and height count only together: with a width of 100 and no height, both come from the
  // view box. The order matters, as the view box in turn falls back on this size and stays empty
  // only if neither is usable.
  if (!(size_.x > 0 && size_.y > 0)) size_ = viewBox_.Size();
  if (viewBox_.Empty()) viewBox_ = {{}, size_};
  if (viewBox_.Empty()) throw std::invalid_argument("<svg> needs a viewBox, or a width and height");
  if (!Fits(border_, size_)) throw std::invalid_argument("data-border does not fit the drawing");
}

Bitmap Svg::Draw(int width, int height) const {
  auto picture = DecodeSvg(fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none"{})",
      width, height, viewBox_.min.x, viewBox_.min.y, viewBox_.Width(), viewBox_.Height(), rest_));
  if (!picture) throw std::runtime_error("the drawing cannot be rasterised");
  SpreadColorIntoTransparency(*picture);
  // The move is spelled out because the bitmap sits inside an optional, which a plain return would
  // copy from.
  return std::move(*picture);
}

}  // namespace engine
