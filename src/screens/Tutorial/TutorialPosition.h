#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/records/Record.h"
#include "screens/Tutorial/TutorialTypes.h"

namespace engine {
class Object;
}

namespace game {

/// A place on screen: an element of the interface, or one of the game's world, as `Type` says.
struct TutorialPosition {
  AnimPositionType Type = AnimPositionType::UI_Element;
  /// Read when `Type` is UI_Element.
  engine::Handle<engine::Object> UIElement;
  /// Read when `Type` is World_Element.
  engine::Handle<engine::Object> WorldElement;

  /// Whether the element that `Type` selects is there.
  bool ImSet() const { return gameObject() != nullptr; }
  engine::Object* gameObject() const;
  /// The element's place on the screen, in pixels for one of the world; (0, 0), with an error,
  /// when it is missing.
  engine::Vec2 GetPos() const;

  void ListFields(engine::FieldList& list);
};

/// A place, and the easing of a stroke that uses it.
struct TutorialPosition_Animation : TutorialPosition {
  engine::Curve Curve;

  void ListFields(engine::FieldList& list);
};

/// An overlay component that is aimed at the tutorial's target.
class ITutorialComponentHasTarget {
 public:
  virtual TutorialPosition& Target() = 0;
  virtual void SetTarget(const TutorialPosition& target) { Target() = target; }

 protected:
  ~ITutorialComponentHasTarget() = default;
};

}  // namespace game
