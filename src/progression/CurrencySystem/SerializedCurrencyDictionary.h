#pragma once

#include <string>

#include "core/SerializableDictionary.h"

namespace game {

/// Balances by currency, or prices by alias.
using SerializedCurrencyDictionary = SerializableDictionary<std::string, int>;

}  // namespace game
