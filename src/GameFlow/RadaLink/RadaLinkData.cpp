#include "GameFlow/RadaLink/RadaLinkData.h"

namespace game {

// Placeholders until shared links are built.
std::string RadaLinkData::ToJson() const { return {}; }
std::optional<RadaLinkData> RadaLinkData::FromJson(std::string_view) { return std::nullopt; }

}  // namespace game
