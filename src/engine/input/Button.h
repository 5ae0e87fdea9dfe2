#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Actions.h"

namespace engine {

/// A button with no look or sound of its own. It needs a graphic that catches the pointer, on its
/// object or below.
class Button : public Component, public PressHandler {
 public:
  bool interactable = true;
  ActionList<> onClick;

  void ListFields(FieldList& list) override;

  void OnPointerClick(const PointerEvent& event) override;
  bool IsInteractable() const override { return interactable; }
};

}  // namespace engine
