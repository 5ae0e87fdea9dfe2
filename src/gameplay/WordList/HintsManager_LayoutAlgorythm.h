#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "puzzle/WordSearch/Word.h"

namespace engine {
class Object;
}

namespace game {

class UIColumn;

/// Lays word-list entries out in lines and scales the block to fit a box. The caller owns the
/// lines: it gives a way to spawn an empty one and to release them all, and the container whose
/// rectangle holds them. Every placement is measured on the real layout.
class HintsManager_LayoutAlgorythm {
 public:
  using SpawnLine = std::function<UIColumn*()>;
  using Callback = std::function<void()>;

  /// Rows, read left to right and top to bottom.
  static void DoHorizontalLayout(const std::vector<std::shared_ptr<Word>>& words, float maxBoxWidth,
                                 float maxBoxHeigth, const Callback& finishedCallback,
                                 engine::Object& contentTransform,
                                 const Callback& destroyAllRowsAction,
                                 const SpawnLine& spawnRowAction, bool orderAlphabetycally_Y,
                                 const std::string& phrase, float minScale, float maxScale,
                                 int minLines, std::optional<engine::Vec2> customRowPivot = {},
                                 bool flipHorizontalToVerticalOrder = false);

  /// Columns, read top to bottom and left to right.
  static void DoVerticalLayout(const std::vector<std::shared_ptr<Word>>& words, float maxBoxWidth,
                               float maxBoxHeigth, const Callback& finishedCallback,
                               engine::Object& contentTransform,
                               const Callback& destroyAllColumnsAction,
                               const SpawnLine& spawnColumnAction, bool orderAlphabetycally,
                               const std::string& phrase, float minScale, float maxScale,
                               int minLines, bool adjustColumns);

  /// Rows of a fixed count, the count that gives the larger scale.
  static void DoHorizontalLayout_WS(const std::vector<std::shared_ptr<Word>>& words,
                                    float maxBoxWidth, float maxBoxHeigth,
                                    const Callback& finishedCallback,
                                    engine::Object& contentTransform,
                                    const Callback& destroyAllRowsAction,
                                    const SpawnLine& spawnRowAction, const std::string& phrase,
                                    float maxScale);

  /// Whether a text of the list and a word's value are the same word, ignoring accents, case and
  /// the punctuation of phrases.
  static bool checkWordValue(const std::string& a, const std::string& b);
};

}  // namespace game
