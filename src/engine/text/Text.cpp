/*
 * Keeps a text's shaping, measurements, layout and mesh in step with fields that anyone may write.
 * Queries first call `Refresh`, which compares the fields with the copies last used and drops what
 * depends on a changed one. Shaping is the costlier stage and depends on text, font and tags;
 * format and box affect only the later stages. After each layout pass `OnLaidOut` brings the
 * layout up to date, looks for blemishes and notifies subclasses.
 */
#include "engine/text/Text.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/Object.h"

namespace engine {
namespace {

/// Whether it is on a canvas, and no group above has faded it out.
bool CanBeSeen(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto* group = above->GetLive<CanvasGroup>();
    if (group && group->alpha <= 0) return false;
  }
  const auto* canvas = object.GetInParents<Canvas>();
  return canvas && canvas->IsLive();
}

}  // namespace

void Text::ListFields(FieldList& list) {
  Graphic::ListFields(list);
  list("text", text);
  list("font", font);
  list("richText", richText);
  list("material", material);
  list("fontSize", fontSize);
  list("alignment", alignment);
  list("lineSpacing", lineSpacing);
  list("letterSpacing", letterSpacing);
  list("wrap", wrap);
  list("truncate", truncate);
  list("bestFit", bestFit);
  list("minFontSize", minFontSize);
  list("maxFontSize", maxFontSize);
}

void Text::Validate() {
  UsedFont();  // Throws if the default font is needed and missing.
  // Written as a negation so that NaN is rejected too.
  if (!(fontSize > 0)) throw std::invalid_argument("fontSize must be above 0");
  if (bestFit && !(minFontSize > 0 && minFontSize <= maxFontSize)) {
    throw std::invalid_argument("minFontSize must be above 0 and at most maxFontSize");
  }
}

void Text::Refresh() {
  const bool reshape =
      !shaped_ || text != shapedText_ || font != shapedFont_ || richText != shapedRich_;
  if (reshape) {
    // The copies are stored only after shaping succeeds, so an exception leaves the text due for
    // another try. They hold `text` itself, not what `TextToLayOut` made of it.
    shaped_ = ShapedText(TextToLayOut(), UsedFont(), richText);
    shapedText_ = text;
    shapedFont_ = font;
    shapedRich_ = richText;
    blemishReported_ = false;
  }
  if (reshape || format_ != *this) {
    // Copies just the `TextFormat` part of this object. A new font size therefore lays the text
    // out again without shaping it again.
    format_ = *this;
    preferredWidth_.reset();
    preferredHeight_.reset();
    layout_.reset();
  }
}

std::string Text::ShownText() {
  Refresh();
  return shaped_->Shown();
}

const TextLayout& Text::Layout() { return LayoutIn(Owner().transform.LocalRect()); }

const TextLayout& Text::LayoutIn(const Rect& box) {
  Refresh();
  if (!layout_ || box != box_) {
    layout_ = LayOutText(*shaped_, format_, box);
    box_ = box;
    // The layout is replaced in place, so the mesh has to be told that what it was built from is
    // gone.
    mesh_.Invalidate();
    layoutIsNew_ = true;
  }
  return *layout_;
}

float Text::PreferredWidth() {
  Refresh();
  // The empty box sets no limit, so the result does not depend on the object's rectangle and needs
  // no key.
  if (!preferredWidth_) preferredWidth_ = MeasureText(*shaped_, format_, {}).x;
  return *preferredWidth_;
}

float Text::PreferredHeight() {
  Refresh();
  const float width = Owner().transform.Width();
  // Wrapping makes the height depend on the width, so the cached value holds for one width only.
  if (!preferredHeight_ || preferredHeight_->width != width) {
    preferredHeight_ = {width, MeasureText(*shaped_, format_, {width, 0}).y};
  }
  return preferredHeight_->height;
}

SizeRequest Text::RequestSize(Axis axis) {
  return {.preferred = axis == Axis::X ? PreferredWidth() : PreferredHeight()};
}

TextPaint Text::Paint() const {
  TextPaint paint{color, {}};
  if (material) paint = {color * material->tint, material->outlineColor, material->outlineWidth};
  // A live outline component replaces both the colour and the width of the material's outline,
  // even if its own width is 0.
  if (const auto* outline = Owner().GetLive<TextOutline>()) {
    paint.outlineColor = outline->color;
    paint.outlineWidth = outline->width;
  }
  return paint;
}

void Text::BuildMesh(Mesh& mesh, const PlacedGraphic& placed) {
  mesh_.CopyTo(mesh, LayoutIn(placed.rect), Paint(), placed.toScreen);
}

void Text::OnLaidOut() {
  Layout();
  if (!blemishReported_) ReportBlemish();
  // The flag is cleared before the call, so a layout made inside the hook is announced in the next
  // pass.
  if (std::exchange(layoutIsNew_, false)) OnTextLaidOut();
}

void Text::ReportBlemish() {
  // Truncation excuses a poor fit, but not a missing glyph.
  const bool misfits = !truncate && (layout_->overflows || layout_->breaksWord);
  if (!misfits && shaped_->missing.empty()) return;
  // Returns without setting the flag, so a hidden text is checked again later and reported once it
  // can be seen. Reshaping is what clears the flag; a mere change of box does not.
  if (color.a <= 0 || layout_->glyphs.empty() || !CanBeSeen(Owner())) return;

  blemishReported_ = true;
  std::string problem;
  if (!shaped_->missing.empty()) {
    problem = fmt::format("has no glyph for \"{}\"", utf8::Encode(shaped_->missing));
  } else if (layout_->breaksWord) {
    problem = fmt::format("overflows its box: a word is wider than {:.0f}", box_.Width());
  } else {
    // The needs are rounded up so that 100.2 in a box of 100 reads as 101 against 100, not as a
    // fit.
    problem = fmt::format("overflows its box: it needs {:.0f} x {:.0f} and has {:.0f} x {:.0f}",
                          std::ceil(layout_->size.x), std::ceil(layout_->size.y), box_.Width(),
                          box_.Height());
  }
  Log::Blemish(fmt::format("{}: the text \"{}\" {}", Owner().Path(), shaped_->Shown(), problem));
}

}  // namespace engine
