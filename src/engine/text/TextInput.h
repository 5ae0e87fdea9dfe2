#pragma once

#include <cstdint>
#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Actions.h"
#include "engine/text/Text.h"

namespace engine {

/// A line of text that the player can edit. To be tapped it needs a graphic that catches the
/// pointer, on its object or below. At most one has the focus, and that one takes the keys.
class TextInput : public Component, public PressHandler {
 public:
  /// Code may write it at any time, which tells no listener and is not limited.
  std::string text;
  /// In code points; 0 for no limit.
  int characterLimit = 0;
  /// Shows as much of the text as its box holds, around the caret. It is made plain and unwrapped.
  Handle<Text> label;
  /// Enabled while the text is empty. Optional.
  Handle<Text> placeholder;

  /// For each keystroke that changes the text.
  ActionList<const std::string&> onChanged;
  /// Enter was pressed; onEnded follows.
  ActionList<const std::string&> onSubmitted;
  /// The focus is gone: by Enter, Back or a press elsewhere, to another input, or by disabling.
  ActionList<const std::string&> onEnded;

  void ListFields(FieldList& list) override;
  void ListActions(ActionTable& table) override;
  void Validate() override;

  /// Null if none has the focus.
  static TextInput* Focused() { return focused_.Get(); }
  bool IsFocused() const { return Focused() == this; }
  /// Takes the focus, with the caret at the end. Does nothing unless this is live.
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  void OnLaidOut() override;
  void OnDisabled() override { Unfocus(); }

 private:
  /// What decides which part of the text the label shows.
  struct View {
    std::string text;
    std::size_t caret = 0;
    float width = 0;
    TextFormat format;

    bool operator==(const View&) const = default;
  };

  /// Tells of a focus that is already gone.
  void End();
  bool PressedElsewhere() const;
  void Take(const std::string& typed);
  void Take(EditKey key);
  void MoveCaret(std::size_t index);
  void Replace(std::string edited, std::size_t caret);
  void Scroll();

  static inline Handle<TextInput> focused_;
  /// When Enter hands the focus on, the next input must not take that key too.
  static inline std::uint64_t keysTakenInFrame_ = 0;

  std::uint64_t focusedInFrame_ = 0;
  std::size_t caret_ = 0;
  double caretMovedAt_ = 0;
  View view_;
  std::size_t firstShown_ = 0;
};

}  // namespace engine
