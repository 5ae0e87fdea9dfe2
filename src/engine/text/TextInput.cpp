/*
 * Edits a line of text from keystrokes and shows the part of it around the caret. OnUpdate hands a
 * frame's keystrokes to Take, which changes the text through Replace and the caret through
 * MoveCaret; OnLaidOut later picks what the label shows, and calls Scroll when something that
 * decides this has changed. The caret counts code points in the whole text, while the label's text
 * begins at firstShown_, so a place in the label is the difference of the two.
 */
#include "engine/text/TextInput.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/graphics/Screen.h"
#include "engine/tasks/Time.h"
#include "engine/text/Caret.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

// Line feeds and tabs are among these, so typing cannot split the line.
bool IsControl(char32_t codePoint) {
  return codePoint < U' ' || (codePoint >= U'\x7F' && codePoint <= U'\x9F');
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 point) {
  const auto fromWorld = object.transform.ToWorld().Inverse();
  if (!fromWorld) return std::nullopt;
  return fromWorld->Point(Screen::ScreenToWorld(point));
}

// The last character entry marks the text's end, so the result runs from 0 to the length. With
// edges at 0, 10 and 20, an x of 14 gives gap 1.
std::size_t NearestGap(const TextLayout& layout, float x) {
  const auto distance = [x](const TextLayout::Character& c) { return std::abs(c.position.x - x); };
  return std::ranges::min_element(layout.characters, {}, distance) - layout.characters.begin();
}

}  // namespace

void TextInput::ListFields(FieldList& list) {
  list("text", text);
  list("characterLimit", characterLimit);
  list("label", label);
  list("placeholder", placeholder);
  list("onChanged", onChanged);
  list("onSubmitted", onSubmitted);
  list("onEnded", onEnded);
}

void TextInput::ListActions(ActionTable& table) { table("Focus", this, &TextInput::Focus); }

void TextInput::Validate() {
  if (!label) throw std::invalid_argument("needs a label");
}

void TextInput::Focus() {
  if (!IsLive()) return;
  // Keeps OnUpdate from ending the focus in this same frame, over the very press that led to it.
  focusedInFrame_ = Time::Frame();
  MoveCaret(utf8::Length(text));
  // The focus changes hands before the other input's onEnded, so its listeners already find this
  // one focused.
  TextInput* previous = std::exchange(focused_, this).Get();
  if (previous && previous != this) previous->End();
}

void TextInput::Unfocus() {
  if (!IsFocused()) return;
  focused_ = nullptr;
  End();
}

void TextInput::End() {
  if (Caret* caret = label ? label->Owner().Get<Caret>() : nullptr) caret->before.reset();
  onEnded.Emit(std::string(text));
}

void TextInput::OnPointerClick(const PointerEvent& event) {
  if (event.button != PointerButton::Primary) return;
  Focus();
  if (const auto point = ScreenToLocal(label->Owner(), event.position)) {
    // If the label starts at code point 5, a press nearest its gap 2 puts the caret at 7.
    MoveCaret(firstShown_ + NearestGap(label->Layout(), point->x));
  }
}

void TextInput::OnUpdate() {
  if (!IsFocused()) return;
  if (std::exchange(keysTakenInFrame_, Time::Frame()) != Time::Frame()) {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
      // A listener may have shortened the text since the last keystroke, or Enter ended the focus,
      // which drops the rest.
      caret_ = std::min(caret_, utf8::Length(text));
      if (IsFocused()) std::visit([this](const auto& each) { Take(each); }, keystroke);
    }
  }
  if (focusedInFrame_ != Time::Frame() && (Input::BackPressed() || PressedElsewhere())) Unfocus();
}

bool TextInput::PressedElsewhere() const {
  if (!Input::PrimaryPressed()) return false;
  const auto point = ScreenToLocal(Owner(), Input::PointerPosition());
  return !point || !Owner().transform.LocalRect().Contains(*point);
}

void TextInput::Take(const std::string& typed) {
  std::string before = utf8::Substring(text, 0, caret_);
  const std::string after = utf8::Substring(text, caret_);
  // An accent that joins its letter adds nothing to the length, so it is taken even at the limit.
  for (const char32_t codePoint : utf8::Decode(typed)) {
    if (IsControl(codePoint)) continue;
    // Composing the text before the caret together with the new code point lets an accent merge
    // with the letter already there.
    std::string longer = utf8::Compose(before + utf8::Encode(codePoint));
    // A phone's keyboard offers characters that the label's font cannot draw, which would show
    // as nothing.
    if (label && !label->UsedFont().HasGlyph(utf8::Decode(longer).back())) continue;
    // Stops instead of skipping, or an accent after a refused letter would join the letter before
    // it.
    if (characterLimit > 0 && std::cmp_greater(utf8::Length(longer + after), characterLimit)) break;
    before = std::move(longer);
  }
  Replace(before + after, utf8::Length(before));
}

void TextInput::Take(EditKey key) {
  const std::size_t previous = caret_ > 0 ? caret_ - 1 : 0;
  const auto erase = [this](std::size_t from, std::size_t to) {
    Replace(utf8::Substring(text, 0, from) + utf8::Substring(text, to), from);
  };
  switch (key) {
    case EditKey::Backspace:
      return erase(previous, caret_);
    case EditKey::Delete:
      return erase(caret_, caret_ + 1);
    case EditKey::Left:
      return MoveCaret(previous);
    case EditKey::Right:
      return MoveCaret(caret_ + 1);
    case EditKey::Home:
      return MoveCaret(0);
    case EditKey::End:
      return MoveCaret(utf8::Length(text));
    case EditKey::Enter:
      onSubmitted.Emit(std::string(text));
      return Unfocus();
  }
}

void TextInput::MoveCaret(std::size_t index) {
  caret_ = std::min(index, utf8::Length(text));
  caretMovedAt_ = Time::RealElapsed();
}

void TextInput::Replace(std::string edited, std::size_t caret) {
  // Here edited is copied, not moved, so it is still whole for the comparison and for the
  // listeners, who may write text meanwhile.
  const bool changed = std::exchange(text, edited) != edited;
  MoveCaret(caret);
  if (changed) onChanged.Emit(edited);
}

void TextInput::OnLaidOut() {
  if (placeholder) placeholder->SetEnabled(text.empty());
  if (!label) return;
  label->richText = label->wrap = false;
  label->truncate = true;

  const std::size_t caret = IsFocused() ? std::min(caret_, utf8::Length(text)) : 0;
  if (View view{text, caret, label->Owner().transform.Width(), *label}; view != view_) {
    view_ = std::move(view);
    Scroll();
  }
  if (!IsFocused()) return;

  Object& shown = label->Owner();
  Caret& bar = shown.Get<Caret>() ? *shown.Get<Caret>() : shown.Add<Caret>();
  const bool lit =
      std::fmod(Time::RealElapsed() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
  // Scroll keeps firstShown_ at or below the caret, so this does not wrap around.
  bar.before = lit ? std::optional(caret - firstShown_) : std::nullopt;
}

void TextInput::Scroll() {
  const Rect box = label->Owner().transform.LocalRect();
  const TextLayout whole = LayOutText({text, label->UsedFont(), /*richText=*/false}, *label, box);
  const auto fits = [&](std::size_t from, std::size_t to) {
    const float width = whole.characters[to].position.x - whole.characters[from].position.x;
    return box.Width() <= 0 || width <= box.Width();
  };

  // Move no further than it takes to show the caret, and to leave no room unused at the end.
  const std::size_t length = whole.characters.size() - 1;
  // With characters 10 wide, a box of 30, 8 characters and the caret at 5, a start of 0 moves to
  // 2, and the label shows 2 up to 5.
  std::size_t first = std::min(firstShown_, view_.caret);
  while (first < view_.caret && !fits(first, view_.caret)) ++first;
  while (first > 0 && fits(first - 1, length)) --first;
  std::size_t end = view_.caret;
  while (end < length && fits(first, end + 1)) ++end;

  firstShown_ = first;
  label->text = utf8::Substring(text, first, end - first);
}

}  // namespace engine
