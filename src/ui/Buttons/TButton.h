#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Actions.h"

namespace engine {
class Animator;
}

namespace game {

/// The kinds of pointer notification that a button answers.
enum class clickType { Click, Down, Up };

/// The button of every screen: on press, release and click it can play an animator state and a
/// sound, and fire events at once and once the animation has run.
class TButton : public engine::Component, public engine::PressHandler {
 public:
  using Events = std::optional<engine::ActionList<>>;
  using DataEvents = std::optional<engine::ActionList<const engine::PointerEvent&>>;

  std::string sound_alias = "click";
  bool Sound_OnClick = false;
  bool Sound_OnDown = true;
  bool Sound_OnUp = false;

  /// Absent until content or code gives them; see the delayed events.
  Events OnClick_Event_zero;
  DataEvents OnClick_Event_zero_data;
  Events OnClick_Event;
  DataEvents OnClick_Event_data;
  Events OnPointerDown_Event_zero;
  DataEvents OnPointerDown_Event_zero_data;
  Events OnPointerDown_Event;
  DataEvents OnPointerDown_Event_data;
  Events OnPointerUp_Event_zero;
  DataEvents OnPointerUp_Event_zero_data;
  Events OnPointerUp_Event;
  DataEvents OnPointerUp_Event_data;

  bool Interactable() const { return _Interactable; }
  void Interactable(bool value) { _Interactable = value; }
  bool Active() const { return _Interactable; }
  void Active(bool value) { Interactable(value); }

  /// Adds a listener to the delayed click events, which are made present.
  template <class Owner, class Method>
  void OnClick(Owner* owner, Method method) {
    if (!OnClick_Event) OnClick_Event.emplace();
    OnClick_Event->Add(owner, method);
  }

  void OnPointerClick(const engine::PointerEvent& event) override;
  bool IsInteractable() const override { return true; }

  void ListFields(engine::FieldList& list) override;

 private:
  bool _Interactable = true;
};

}  // namespace game
