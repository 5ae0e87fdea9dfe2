/*
 * Passes pointer events on to other objects: the three drag calls go to a scroll view above this
 * one, and a click goes to the slate and then the button. A target that is absent is skipped.
 */
#include "GameFlow/RadaLink/RadaLinkRedirects.h"

#include "GameFlow/RadaLink/RadaLinkWordSlate.h"
#include "engine/layout/ScrollView.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "ui/Buttons/TButton.h"

namespace game {

engine::ScrollView* RadaLinkRedirects::ScrollRect() {
  // The search starts at the parent, so a scroll view on this object itself is passed over. A
  // failed search is not remembered: the next drag event searches again.
  if (!myScrollRect) {
    if (engine::Object* parent = Owner().Parent()) {
      if (auto* found = parent->GetInParents<engine::ScrollView>()) myScrollRect = found;
    }
  }
  return myScrollRect.Get();
}

void RadaLinkRedirects::OnBeginDrag(const engine::PointerEvent& event) {
  if (auto* scroll = ScrollRect()) scroll->OnBeginDrag(event);
}

void RadaLinkRedirects::OnDrag(const engine::PointerEvent& event) {
  if (auto* scroll = ScrollRect()) scroll->OnDrag(event);
}

void RadaLinkRedirects::OnEndDrag(const engine::PointerEvent& event) {
  if (auto* scroll = ScrollRect()) scroll->OnEndDrag(event);
}

void RadaLinkRedirects::OnPointerClick(const engine::PointerEvent& event) {
  if (slate) slate->OnClick();
  if (button) button->OnPointerClick(event);
}

void RadaLinkRedirects::ListFields(engine::FieldList& list) {
  list("slate", slate);
  list("button", button);
}

}  // namespace game
