#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Time/DateTime.h"

namespace game {

/// A reading to the second, as "31/12/2026 23:59:59". It is the same in every locale, so that a
/// stored text survives a change of language.
std::string ToDateText(DateTime time);

/// A reading of no kind; nothing unless the text has just that form and the moment exists.
std::optional<DateTime> ParseDateText(std::string_view text);

}  // namespace game
