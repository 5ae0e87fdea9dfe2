#pragma once

#include "core/Singleton.h"

namespace game {

/// The board view, which lays out the letters of the grid. So far it knows no letters.
class GridManager : public engine::Component, public SceneInstance<GridManager> {
 public:
  /// The object of the letter at that cell; null while the board has none there.
  virtual engine::Object* GiveMeLetterAt(int /*x*/, int /*y*/) { return nullptr; }
};

}  // namespace game
