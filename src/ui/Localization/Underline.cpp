/*
 * Draws a bar under each line of a LocalizationText that has visible characters. A new layout
 * raises OnTranslated, which schedules a single Rebuild for the end of the frame; that clears the
 * old bars and measures each line with SpanOf. SpanOf and ClearLines are static and keep no state,
 * and LocalizationText_Hyperlink uses them too.
 */
#include "ui/Localization/Underline.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/graphics/Image.h"
#include "engine/tasks/Waits.h"

namespace game {

std::optional<Underline::Span> Underline::SpanOf(const engine::TextLayout& layout, std::size_t line,
                                                 std::size_t first, std::size_t end) {
  const auto& characters = layout.characters;
  end = std::min(end, characters.size());
  std::optional<Span> span;
  for (std::size_t i = first; i < end; ++i) {
    const engine::TextLayout::Character& character = characters[i];
    // Tags and other characters without width are skipped. With a tag at x 10, then a character 12
    // wide at 10 and one 8 wide at 22, the span is 10 to 30.
    if (character.width <= 0) continue;
    const float right = character.position.x + character.width;
    if (!span) {
      span = Span{character.position.x, right, character.position.y, layout.lines[line].height};
    }
    span->right = std::max(span->right, right);
  }
  return span;
}

void Underline::ClearLines(engine::Object& owner,
                           std::vector<engine::Handle<engine::Object>>& lines) {
  for (const auto& line : lines) {
    if (line) line->Destroy();
  }
  for (engine::Object* child : owner.ChildrenSnapshot()) child->Destroy();
  lines.clear();
}

void Underline::OnEnabled() {
  text = Owner().Get<LocalizationText>();
  if (!text) return;
  text->OnTranslated.Add(this, &Underline::Schedule);
  // The text may have been laid out before the signal was connected, so this does not wait for the
  // next layout.
  Schedule();
}

void Underline::OnDisabled() {
  if (text) text->OnTranslated.Remove(this, &Underline::Schedule);
}

void Underline::Schedule(const std::string&) {
  if (!pending_.Running()) pending_ = Start(RebuildAtEndOfFrame());
}

engine::Task Underline::RebuildAtEndOfFrame() {
  co_await engine::EndOfFrame();
  if (IsLive()) Rebuild();
}

void Underline::Rebuild() {
  if (!text) return;
  const engine::TextLayout& layout = text->Layout();
  ClearLines(Owner(), lines);
  for (std::size_t k = 0; k < layout.lines.size(); ++k) {
    // The last line has no successor, so it ends where the characters do.
    const std::size_t end =
        k + 1 < layout.lines.size() ? layout.lines[k + 1].start : layout.characters.size();
    const auto span = SpanOf(layout, k, layout.lines[k].start, end);
    if (!span) continue;
    const float thickness = span->height / 10 * lineWidth;
    if (thickness <= 0) continue;
    engine::Object& line = engine::Object::Create("Underline" + std::to_string(k), &Owner());
    auto& image = line.Add<engine::Image>();
    image.sprite = lineSprite;
    image.color = useCustomColor ? customColor : text->color;
    line.transform.size = {span->right - span->left, thickness};
    line.transform.SetLocalPosition({(span->left + span->right) / 2, span->top - span->height});
    lines.emplace_back(line);
  }
}

void Underline::ListFields(engine::FieldList& list) {
  list("lineWidth", lineWidth);
  list("lineSprite", lineSprite);
  list("useCustomColor", useCustomColor);
  list("customColor", customColor);
}

}  // namespace game
