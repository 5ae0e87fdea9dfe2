#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Actions.h"
#include "ui/Buttons/TButton.h"

namespace game {

/// Makes a click of a press and a release over the same button, with at most one pressed button in
/// the whole game at a time. It sits beside a TButton, and hears its press and release whether or
/// not that is interactable.
class TButton_Extended : public engine::Component, public engine::HoverHandler {
 public:
  /// The button on which the current press began, and the one under the pointer.
  static inline engine::Handle<TButton_Extended> ClickedInstance;
  static inline engine::Handle<TButton_Extended> OverInstance;
  /// Every enabled extended button listens: the press in progress can no longer become a click.
  static inline engine::Signal<> ForceNoClickEvent;

  /// The current press may still become a click.
  bool ClickAvalaible = false;
  /// The pointer may leave the button and come back without losing the click.
  bool CanGoOut = true;
  /// The press and release animation events fire also while the button is not interactable.
  bool AnimsWhenDisabled = true;

  engine::ActionList<> OnClick;
  engine::ActionList<> OnAnimDown;
  engine::ActionList<> OnAnimUp;
  engine::ActionList<> OnClick_Disabled;

  static void CancelClick() { ForceNoClickEvent.Emit(); }
  /// The TButton on this object; null when there is none.
  TButton* ButtonInstance();

  /// Forgets the pressed button and the one under the pointer.
  static void ForgetInstances();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 private:
  void Pressed();
  void Released();
  void FireEvent();
  void AnimDown();
  void AnimUp();
  void forceNoClick() { ClickAvalaible = false; }
  void ForgetThis();

  engine::Handle<TButton> _myTButtonInstance;
  /// Whose lists this one listens to, so that it can stop even if the field changes.
  engine::Handle<TButton> subscribed_;
};

}  // namespace game
