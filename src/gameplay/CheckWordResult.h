#pragma once

#include <memory>
#include <utility>

#include "puzzle/WordSearch/Word.h"

namespace game {

/// The outcome of checking one selection against the level's words.
struct CheckWordResult {
  enum class CheckWord_Enum {
    Wrong,
    Found,
    AlreadyFound,
    HiddenFound,
    HiddenSessionRepeated,
    HiddenProfileRepeated,
    HiddenInvalid,
  };

  CheckWord_Enum Result = CheckWord_Enum::Wrong;
  /// Of the matched word in the puzzle's list at the time of the check; 0 when none matched.
  int WordIndex = 0;
  /// The listed word that matched, or the hidden word; null when none did.
  std::shared_ptr<game::Word> Word;
  /// The selection that was checked, or its retry one cell shorter.
  game::Word TriedWord;

  CheckWordResult() = default;
  CheckWordResult(CheckWord_Enum result, int wordIndex, std::shared_ptr<game::Word> word,
                  game::Word triedWord)
      : Result(result),
        WordIndex(wordIndex),
        Word(std::move(word)),
        TriedWord(std::move(triedWord)) {}
};

using CheckWord_Enum = CheckWordResult::CheckWord_Enum;

}  // namespace game
