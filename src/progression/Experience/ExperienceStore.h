#pragma once

#include <string>
#include <vector>

#include "core/SerializableDictionary.h"

namespace game {

/// How far the player has come on one track.
struct ExperienceStore {
  int Level = 1;
  /// Counted from the start of the level.
  int CurrentExp = 0;
  /// The share of the latest award that fell within the level.
  int LastAdd = 0;
  /// What the latest award was marked with, such as a bonus that multiplied it.
  std::vector<std::string> Tags;

  void ListFields(engine::FieldList& list) {
    list("Level", Level);
    list("CurrentExp", CurrentExp);
    list("_tags", Tags);
    list("LastAdd", LastAdd);
  }
};

/// The stores, by the name of their ExperienceType. Adding one moves the others, and so does
/// replacing the profile: look a store up by its key at each use, and keep no pointer to it.
using SerializedExpDictionary = SerializableDictionary<std::string, ExperienceStore>;

}  // namespace game
