#pragma once

namespace game {

/// Where a time comes from: Offline is the device's clock alone, and GMT is a server's, fresh or
/// carried forward. No answer is Local.
enum class TimeType { Offline, Local, GMT };

}  // namespace game
