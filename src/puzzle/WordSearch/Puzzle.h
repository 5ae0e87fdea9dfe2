#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/FixedPuzzle.h"
#include "puzzle/WordSearch/LetterState.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "puzzle/WordSearch/Word.h"
#include "ui/Localization/Language.h"

namespace game {

/// The puzzle that is played: every cell holds a letter, and the listed and hidden words know
/// their cells. Letters may have states of their own, such as a hint, and changes of state are
/// announced with GEvent_Data_SpecialLetterStateModified. Main thread only.
class Puzzle {
 public:
  /// (size, size).
  IntVector max;
  /// Unused so far.
  int difficulty = 0;
  /// Indexed [X][Y]. Not stored: it is rebuilt from gridArray.
  LetterGrid grid;
  int gridWidth = 0;
  int gridHeight = 0;
  /// The grid column by column: element X * height + Y is cell (X, Y).
  std::vector<std::string> gridArray;
  /// In alphabetical order when the puzzle is made; found words move to the end. Others may hold a
  /// word while it is found and moved.
  std::vector<std::shared_ptr<Word>> Words;
  std::vector<std::shared_ptr<Word>> HiddenWords;
  std::string fullPhrase;
  /// Its language and seed are not stored.
  game::PuzzleParameters PuzzleParameters;
  /// Stored without its grid.
  FixedPuzzle originalFixedPuzzle;
  SpecialStateLetterDictionary SpecialLetterStates;
  /// The state of the letters that have none of their own.
  LetterState defaultLetterState = LetterState::Inactive;
  std::vector<std::shared_ptr<Word>> HiddenWordsFound;

  Puzzle() = default;
  /// Fills the free cells with letters of the recipe's language (FillerAlphabet), drawn from the
  /// shared generator seeded with the builder's seed.
  explicit Puzzle(const FixedPuzzle& fp);

  /// The puzzle's language; when none is stored, the interface's, which it then keeps.
  const std::string& OriginalLang();

  /// The letters from one cell to the other, "?" for a cell outside the grid.
  Word GetWordFromPosition(IntVector posInit, IntVector posFinal) const;
  LetterState GetLetterState(IntVector position) const;
  void SetLetterSpecialStatus(IntVector position, LetterState state, int DistanceFrom, bool isBee);
  void RemoveLetterSpecialStatus(IntVector position);
  void SetDefaultLetterStatus(LetterState defaultState);
  /// Takes away the hints and bees that no word still to be found covers. Never throws.
  void FixMovedHidden();

  /// The letters that fill the free cells of a grid in this language, which are the letters of the
  /// language's own words: A to Z and its accented letters, or the Cyrillic capitals.
  static std::u32string FillerAlphabet(Language language);
  /// The same for a language's short code or name, such as a recipe's "RU"; one that names no
  /// language gives the interface's letters.
  static std::u32string FillerAlphabet(std::string_view language);

  void ListFields(engine::FieldList& list);
  void BeforeWrite();
  /// Throws engine::DataError if the stored grid does not match its extents.
  void AfterRead();

 private:
  std::string originalLang_;
};

}  // namespace game
