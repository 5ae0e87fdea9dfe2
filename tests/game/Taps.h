#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/PointerTargets.h"
#include "engine/objects/Object.h"

namespace game {

/// The centre of the button that a tap would reach now and whose path ends in `name`.
inline std::optional<engine::Vec2> ReachableButton(std::string_view name) {
  for (const engine::ReachableButton& button : engine::ReachableButtons()) {
    if (button.object->Path().ends_with(name)) return button.rect.Center();
  }
  return std::nullopt;
}

}  // namespace game
