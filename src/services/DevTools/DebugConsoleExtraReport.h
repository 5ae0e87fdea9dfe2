#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace game {

/// What the developers' console adds to a report: the player's profile and the sessions of the
/// normal game, the daily challenge and the custom game, each as the JSON of its save file.
class DebugConsoleExtraReport final : public engine::Component {
 public:
  void Initialize() {}

  /// Four sections of three texts: "Log", a title such as "[Profile/JSON]", and the record's JSON,
  /// or "null" for a record that is not there.
  std::vector<std::vector<std::string>> extractExtras();
};

}  // namespace game
