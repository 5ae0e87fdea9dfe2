/*
 * Turns the raw press and release of the TButton on the same object into a click. Pressed claims
 * the shared ClickedInstance, the pointer events keep OverInstance up to date, and Released emits
 * a click event when both still name this button and ClickAvalaible has survived. A press that
 * ends any other way is dropped by OnUpdate, by loss of focus, by disabling or by a scene change.
 * Since the two handles are static, a press left in them would block the other extended buttons.
 */
#include "ui/Buttons/TButton_Extended.h"

#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"

namespace game {
namespace {

void ForgetOnSceneChange(const std::string&, const std::string&) {
  TButton_Extended::ForgetInstances();
}

}  // namespace

void TButton_Extended::ForgetInstances() {
  ClickedInstance = nullptr;
  OverInstance = nullptr;
}

TButton* TButton_Extended::ButtonInstance() {
  // While no TButton has been found, each call searches again; a found one is kept in the field.
  if (!_myTButtonInstance) _myTButtonInstance = Owner().Get<TButton>();
  return _myTButtonInstance.Get();
}

void TButton_Extended::OnEnabled() {
  // Once in the run, so that a scene change always forgets a press.
  static const bool watching = [] {
    // A free function is added, not a method, so the listener depends on no particular button and
    // is not removed in OnDisabled.
    engine::Scenes::ActiveChanged.Add(&ForgetOnSceneChange);
    return true;
  }();
  (void)watching;

  ForceNoClickEvent.Add(this, &TButton_Extended::forceNoClick);
  TButton* const button = ButtonInstance();
  if (!button) return;
  subscribed_ = button;
  button->OnClickDown_zero(this, &TButton_Extended::Pressed);
  button->OnDownDisabled.Add(this, &TButton_Extended::Pressed);
  button->OnClickUp_zero(this, &TButton_Extended::Released);
  button->OnUpDisabled.Add(this, &TButton_Extended::Released);
}

void TButton_Extended::OnDisabled() {
  ForceNoClickEvent.Remove(this, &TButton_Extended::forceNoClick);
  if (TButton* const button = subscribed_.Get()) {
    TButton::Unsubscribe(button->OnPointerDown_Event_zero, this, &TButton_Extended::Pressed);
    button->OnDownDisabled.Remove(this, &TButton_Extended::Pressed);
    TButton::Unsubscribe(button->OnPointerUp_Event_zero, this, &TButton_Extended::Released);
    button->OnUpDisabled.Remove(this, &TButton_Extended::Released);
  }
  subscribed_ = nullptr;
  // A disabled button left in ClickedInstance would make Pressed refuse the others.
  ForgetThis();
}

void TButton_Extended::ForgetThis() {
  if (ClickedInstance == this) ClickedInstance = nullptr;
  if (OverInstance == this) OverInstance = nullptr;
}

void TButton_Extended::Pressed() {
  // The first press wins: a second one, on this button or another, is ignored until the handle is
  // cleared.
  if (ClickedInstance) return;
  ClickAvalaible = true;
  // OverInstance is set here too, so a release with no enter event before it still counts as over
  // this button.
  ClickedInstance = OverInstance = this;
  AnimDown();
}

void TButton_Extended::Released() {
  if (ClickedInstance != this || OverInstance != this || !ClickAvalaible) return;
  ClickAvalaible = false;
  // Cleared before the events go out, so a listener finds no press in progress and OnUpdate does
  // not end the same press again.
  ForgetInstances();
  FireEvent();
  AnimUp();
}

void TButton_Extended::FireEvent() {
  TButton* const button = ButtonInstance();
  // A missing TButton counts as not interactable.
  if (button && button->Interactable()) {
    OnClick.Emit();
  } else {
    OnClick_Disabled.Emit();
  }
}

void TButton_Extended::AnimDown() {
  TButton* const button = ButtonInstance();
  if (AnimsWhenDisabled || (button && button->Interactable())) OnAnimDown.Emit();
}

void TButton_Extended::AnimUp() {
  TButton* const button = ButtonInstance();
  if (AnimsWhenDisabled || (button && button->Interactable())) OnAnimUp.Emit();
}

void TButton_Extended::OnPointerEnter(const engine::PointerEvent&) {
  if (ClickedInstance == this) AnimDown();
  OverInstance = this;
}

void TButton_Extended::OnPointerExit(const engine::PointerEvent&) {
  if (ClickedInstance == this) {
    // Nothing but a new press sets this back to true, so coming back over the button does not
    // restore the click.
    if (!CanGoOut) ClickAvalaible = false;
    AnimUp();
  }
  // The next button's enter event may have come first; its claim must stay.
  if (OverInstance == this) OverInstance = nullptr;
}

void TButton_Extended::OnUpdate() {
  if (ClickedInstance != this) return;
  // Pointer events come before updates, so a release over this button has been heard already.
  if (engine::Input::PrimaryReleased()) {
    // The release did not make a click, so the press ends with the animation alone.
    ClickedInstance = nullptr;
    AnimUp();
  } else if (!engine::Input::PrimaryPressed() && !engine::Input::PrimaryHeld()) {
    // The button is neither down nor just released, so the release was missed; the press is
    // dropped with no event.
    ClickedInstance = nullptr;
  }
}

void TButton_Extended::OnFocusChanged(bool focused) {
  if (!focused) ForgetThis();
}

void TButton_Extended::ListFields(engine::FieldList& list) {
  list("_myTButtonInstance", _myTButtonInstance);
  list("CanGoOut", CanGoOut);
  list("AnimsWhenDisabled", AnimsWhenDisabled);
  list("OnClick", OnClick);
  list("OnAnimDown", OnAnimDown);
  list("OnAnimUp", OnAnimUp);
  list("OnClick_Disabled", OnClick_Disabled);
}

}  // namespace game
