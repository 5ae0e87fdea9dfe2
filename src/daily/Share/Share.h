#pragma once

#include <string>

namespace game {

/// The phone's share sheet. Until its module exists there is no sheet to open.
class Share {
 public:
  /// A share sheet has been opened and the player has not come back from it.
  static inline bool Sharing = false;

  static void DoShareTEXT(const std::string& /*tag*/ = {}) {}
};

}  // namespace game
