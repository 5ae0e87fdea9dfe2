#pragma once

#include "gameplay/GameController/GameController_Template.h"

namespace game {

/// Opens games received through shared links. Until they arrive no link is ever held, so the
/// splash is simply over.
class RadaLinkManager {
 public:
  static void Check_HeldLink(GameController_Template::GCCheckParameters parameters) {
    parameters.Callback(true, parameters.ID);
  }
};

}  // namespace game
