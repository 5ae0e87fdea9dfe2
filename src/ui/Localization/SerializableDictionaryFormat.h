#pragma once

#include <string>

#include "core/SerializableDictionary.h"

namespace game {

struct fontformatWrapper;

/// Font formats by their aliases.
using SerializableDictionaryFormat = SerializableDictionary<std::string, fontformatWrapper>;

}  // namespace game
