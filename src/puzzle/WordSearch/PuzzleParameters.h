#pragma once

#include <string>
#include <vector>

#include "puzzle/WordSearch/PuzzleParameters_DiffLegacy.h"

namespace game {

/// Stored as its letter.
enum class GameMode : char { Default = 'd', Timed = 't' };

/// The recipe of one puzzle. `Language` and `Seed` are not stored: whoever uses a stored recipe
/// fills them in.
class PuzzleParameters {
 public:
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

  /// A small puzzle for when the configuration offers none. Warns, as it always should offer one.
  static PuzzleParameters DefaultParameters();

  GameMode Mode() const { return mode_.empty() ? GameMode::Default : GameMode{mode_.front()}; }
  void SetMode(GameMode mode) { mode_.assign(1, static_cast<char>(mode)); }
  bool HiddenActive() const { return Hidden >= 0; }
  bool isCreatedThroughLegacy() const { return !OriginalLegacyParameters.Block_Name.empty(); }

  void ListFields(engine::FieldList& list);

 private:
  std::string mode_;
};

}  // namespace game
