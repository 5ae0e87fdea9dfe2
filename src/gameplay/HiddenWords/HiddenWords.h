#pragma once

#include <memory>
#include <vector>

#include "puzzle/WordSearch/Word.h"

namespace game {

/// The hidden words that the level's session found, in the order found, each as a found entry in
/// the hidden-word colour.
std::vector<std::shared_ptr<Word>> CreateWordsForPreview(
    const std::vector<std::shared_ptr<Word>>& found);
/// The same for the session of the level being played; none without one.
std::vector<std::shared_ptr<Word>> HiddenWordsOnShow();

}  // namespace game
