#pragma once

#include <string>

#include "core/GEvent.h"

namespace game {

/// `HasScreenshot` tells whether a picture went with the text; `Tag` names where it was shared
/// from.
struct GEvent_Share : GEvent<GEvent_Share> {
  bool HasScreenshot = false;
  std::string Tag = "Normal";

  GEvent_Share() { Description = "Share ocurred"; }
};

}  // namespace game
