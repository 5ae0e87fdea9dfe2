#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "engine/scenes/Resources.h"
#include "puzzle/Difficulty/DiffData.h"
#include "puzzle/Difficulty/DiffData_Legacy.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"

namespace game::shipped {

/// So that a misspelt member is an error, and not a default that goes unnoticed.
struct Strict : engine::ReadContext {
  bool RejectsUnknownMembers() const override { return true; }
};

/// The built-in value of a remote key, read as the game reads it.
template <class Model>
std::shared_ptr<Model> Read() {
  const auto json =
      engine::Resources::ReadJson(std::string("settings/remote/") + Model::RC_KEY + ".json");
  if (!json) throw std::runtime_error(std::string("no value for ") + Model::RC_KEY);
  auto model = std::make_shared<Model>();
  engine::ReadValue(*model, *json, Strict());
  return model;
}

inline std::vector<std::shared_ptr<DiffData_Legacy>> LegacyTables() {
  return {Read<DiffData_Legacy_SI>(), Read<DiffData_Legacy_NO>(), Read<DiffData_Legacy_CANCEL>()};
}

struct NamedRecipe {
  /// Where it comes from, as in "LEGACY_DIFFICULTY_DATA_NO first level 2".
  std::string name;
  PuzzleParameters recipe;
};

/// Every recipe that a game can start from, but the phrase game's, which has no words of its own.
/// Legacy recipes are turned into puzzle recipes the way a level start turns them.
std::vector<NamedRecipe> AllRecipes();

}  // namespace game::shipped
