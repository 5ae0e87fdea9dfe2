#pragma once

#include <vector>

#include "engine/objects/Object.h"
#include "gameplay/WordList/UIColumn.h"

namespace game {

/// The lines of a word-list panel: made from a template inside a container, never destroyed, only
/// hidden and shown again.
struct LinePool {
  static UIColumn* Spawn(const engine::Handle<UIColumn>& original,
                         std::vector<engine::Handle<UIColumn>>& pool, engine::Object* container) {
    for (const auto& line : pool) {
      if (line && !line->Owner().IsActive()) {
        line->Owner().SetActive(true);
        return line.Get();
      }
    }
    if (!original) return nullptr;
    UIColumn& copy = engine::CopyOf(*original, container);
    copy.Owner().transform.scale = {1, 1};
    copy.Owner().SetActive(true);
    pool.emplace_back(copy);
    return &copy;
  }

  static void Destroy(UIColumn& line) {
    line.DestroyAllWords();
    line.Owner().SetActive(false);
  }

  static void DestroyAll(const std::vector<engine::Handle<UIColumn>>& pool) {
    for (const auto& line : pool) {
      if (line && line->Owner().IsActive()) Destroy(*line);
    }
  }
};

}  // namespace game
