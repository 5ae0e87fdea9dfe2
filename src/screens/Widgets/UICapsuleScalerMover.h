#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "engine/records/Record.h"

namespace game {

enum class ScalerMoverDirectionEnum { Up = 0, Down = 1, Left = 2, Right = 3 };

inline engine::EnumNames<ScalerMoverDirectionEnum> NamesOf(ScalerMoverDirectionEnum) {
  using enum ScalerMoverDirectionEnum;
  return {{"Up", Up}, {"Down", Down}, {"Left", Left}, {"Right", Right}};
}

/// Moves its element by a quarter of what the screen has over the size the layout was made for,
/// in one direction, and follows changes of the screen's size.
class UICapsuleScalerMover : public engine::Component {
 public:
  /// Its own object when unset.
  engine::Handle<engine::Object> rectTransform;
  ScalerMoverDirectionEnum Direction = ScalerMoverDirectionEnum::Up;
  /// The screen's size, in pixels, that the layout was made for.
  engine::Vec2 OriginalResolution{1080, 1920};

  void Scale();
  void AddYPos(float amount);
  void AddXPos(float amount);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// The shift already applied: a new one moves the element only by what differs from it.
  engine::Vec2 applied_;
};

}  // namespace game
