/*
 * Turns a reference to an interface or world element into a point on the screen. Type picks which
 * handle is read, and the other is ignored even when it is set.
 */
#include "screens/Tutorial/TutorialPosition.h"

#include "core/Trace.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"

namespace game {

engine::Object* TutorialPosition::gameObject() const {
  switch (Type) {
    case AnimPositionType::UI_Element:
      return UIElement.Get();
    case AnimPositionType::World_Element:
      return WorldElement.Get();
  }
  return nullptr;
}

engine::Vec2 TutorialPosition::GetPos() const {
  // An unknown type yields (0, 0) silently; without this test it would find no element below and
  // log an error.
  if (Type != AnimPositionType::UI_Element && Type != AnimPositionType::World_Element) return {};
  const engine::Object* element = gameObject();
  if (!element) {
    Trace::LogError(
        "TutorialPositionSetting: Se configuró una posición sin referencia!, vamos a 0,0");
    return {};
  }
  const engine::Vec2 world = element->transform.WorldPosition();
  // An interface element's world position already serves as its screen position, so only world
  // elements are converted.
  return Type == AnimPositionType::World_Element ? engine::Screen::WorldToScreen(world) : world;
}

void TutorialPosition::ListFields(engine::FieldList& list) {
  list("Type", Type);
  list("UIElement", UIElement);
  list("WorldElement", WorldElement);
}

void TutorialPosition_Animation::ListFields(engine::FieldList& list) {
  // The place's own fields are listed first, then the curve is added.
  TutorialPosition::ListFields(list);
  list("Curve", Curve);
}

}  // namespace game
