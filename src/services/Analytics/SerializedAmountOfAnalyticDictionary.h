#pragma once

#include <string>

#include "core/SerializableDictionary.h"

namespace game {

/// How often each counted event has happened to this player.
using SerializedAmountOfAnalyticDictionary = SerializableDictionary<std::string, int>;

}  // namespace game
