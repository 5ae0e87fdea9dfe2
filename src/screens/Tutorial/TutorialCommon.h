#pragma once

#include "engine/objects/Component.h"

namespace game {

/// The base of the tutorials that scenes hold.
class TutorialCommon : public engine::Component {
 protected:
  TutorialCommon() = default;
};

}  // namespace game
