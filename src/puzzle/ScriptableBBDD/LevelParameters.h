#pragma once

#include <string>
#include <utility>

#include "engine/records/Record.h"

namespace game {

/// A row of the level table. Sessions and history entries each keep a copy of theirs.
struct LevelParameters_Template {
  int ID = 0;
  std::string SceneName = "Game";
  /// The tile of the level map on which the level lies.
  int ParentLevel = 0;

  LevelParameters_Template() = default;
  LevelParameters_Template(int id, std::string sceneName, int parentLevel)
      : ID(id), SceneName(std::move(sceneName)), ParentLevel(parentLevel) {}

  void ListFields(engine::FieldList& list) {
    list("ID", ID);
    list("SceneName", SceneName);
    list("ParentLevel", ParentLevel);
  }
};

struct LevelParameters : LevelParameters_Template {
  using LevelParameters_Template::LevelParameters_Template;
};

}  // namespace game
