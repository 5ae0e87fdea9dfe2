#pragma once

#include <filesystem>
#include <string_view>

#include "driver/Player.h"
#include "engine/records/Json.h"

namespace journeys {

/// The reminders that the phone keeps to show later, from the data folder; none when it keeps no
/// file.
engine::Json PendingNotifications(const std::filesystem::path& dataFolder);
/// The id of the pending reminder of this key; 0 when there is none.
int PendingNotificationId(const std::filesystem::path& dataFolder, std::string_view key);

/// Watches the win pop-up come in, tells whether it showed the day's bonus "x3" by the rank, and
/// goes on.
bool TakeTheWin(driver::Player& player);

}  // namespace journeys
