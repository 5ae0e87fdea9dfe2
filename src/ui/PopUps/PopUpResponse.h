#pragma once

namespace game {

/// How a standard pop-up was answered. Back and a forced close count as `ClickOutside`.
enum class PopUpResponse { Ok, Yes, No, ClickOutside };

}  // namespace game
