#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/WordSearch/PuzzleParameters_DiffLegacy.h"

namespace game {

/// Stored as its letter.
enum class GameMode : char { Default = 'd', Timed = 't' };

/// The recipe of one puzzle. `Language` and `Seed` are not stored: whoever uses a stored recipe
/// fills them in. The same recipe and seed give the same puzzle on every machine.
class PuzzleParameters {
 public:
  /// Some words, of any of the given lengths.
  struct WordGroup {
    std::vector<int> WordsLength;
    int AmountOfWords = 0;

    WordGroup() = default;
    /// A negative amount counts as none.
    WordGroup(std::vector<int> lengths, int amount);
    WordGroup(int amount, std::initializer_list<int> lengths);

    bool isGroup(int wordLength) const;
    /// By its length in letters.
    bool isGroup(std::string_view word) const;
  };

  std::string Block_Name;
  int AmountOfWords = 0;
  /// A code such as "EN".
  std::string Language;
  /// 0 leaves the size to the generator.
  int GridSize = 0;
  int Time_Seconds = 0;
  /// The allowed directions as ones and zeros, read from the right: 1111 is the four forward ones.
  int Puzzle_Diff = 0;
  /// How many unlisted words to place. Below 0, finding one does not even count.
  int Hidden = 0;
  /// 0 asks for a fresh one.
  int Seed = 0;
  /// If there are any, they are used in place of words from the database.
  std::vector<std::string> Words;
  /// If not empty, it replaces the word lengths that GeneratorConfig gives for the size.
  std::string wordDistribution;
  PuzzleParameters_DiffLegacy OriginalLegacyParameters;

  PuzzleParameters() = default;
  /// Without a seed, a fresh one is drawn.
  PuzzleParameters(std::string block_name, int amountOfWords, std::string lang, int size, int time,
                   int diff, int hidden, std::optional<int> seed, GameMode mode,
                   PuzzleParameters_DiffLegacy ori, std::string wordDist);
  /// The recipe of that difficulty block, in that language.
  PuzzleParameters(const std::string& block_name, const std::string& lang, std::optional<int> seed);

  /// A small puzzle for when the configuration offers none. Warns, as it always should offer one.
  static PuzzleParameters DefaultParameters();

  /// An empty letter reads as 'd', and becomes one.
  GameMode Mode() const;
  void SetMode(GameMode mode) { mode_.assign(1, static_cast<char>(mode)); }
  bool HiddenActive() const { return Hidden >= 0; }
  bool isCreatedThroughLegacy() const { return !OriginalLegacyParameters.Block_Name.empty(); }

  void SetLanguage(std::string lang) { Language = std::move(lang); }
  /// Without a value, a fresh seed from 0 to 99999998, from the source that generation uses now.
  void SetSeed(std::optional<int> seed = std::nullopt);

  /// The lengths of the words for `amount` words (by default AmountOfWords) in a grid of `gridSize`
  /// (by default GridSize) plus `minusOffset`.
  std::vector<WordGroup> GetWordsByLength(std::optional<int> amount, std::optional<int> gridSize,
                                          int minusOffset) const;

  /// The signature, such as "t?B03|CASA,PERRO|5|-1|11|ES|1234|60|".
  std::string ToString() const;
  /// Never fails: what cannot be read is left empty, with a warning.
  static PuzzleParameters FromText(std::string_view text);

  void ListFields(engine::FieldList& list);

 private:
  mutable std::string mode_;
};

}  // namespace game
