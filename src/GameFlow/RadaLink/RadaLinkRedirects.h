#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class RadaLinkWordSlate;
class TButton;

/// Lets a slate in the scrolling word list be both: a drag moves the list, and a tap writes in the
/// slate and presses its button.
class RadaLinkRedirects : public engine::Component,
                          public engine::PressHandler,
                          public engine::DragHandler {
 public:
  engine::Handle<RadaLinkWordSlate> slate;
  engine::Handle<TButton> button;
  /// The nearest above, found on first use.
  engine::Handle<engine::ScrollView> myScrollRect;

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  void ListFields(engine::FieldList& list) override;

 private:
  engine::ScrollView* ScrollRect();
};

}  // namespace game
