#pragma once

#include <string>
#include <string_view>

#include "driver/Player.h"

namespace driver {

/// Carries out one line, such as "tap 270 480", and answers with one line of JSON: what was asked
/// for, {"ok": true}, or {"error": "..."}.
std::string Answer(Player& player, std::string_view line);

}  // namespace driver
