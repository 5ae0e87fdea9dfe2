#pragma once

namespace game {

/// The cookie notice of the menu. Until its module exists there is no notice to close.
class Cookies {
 public:
  static void CloseCookies() {}
};

}  // namespace game
