#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/records/Record.h"

namespace game {

class PuzzleParameters;

/// A recipe of the legacy difficulty algorithm. One without a name stands for none.
///
/// Its text form is
/// NAME(GridSize,(AmountOfWords,Hidden),Weight,TimeMultiplier,Diff[,Distribution]), such as
/// B03(8,(7,1),100,1.5,1111). The words may stand alone, without the hidden ones; Diff may be an
/// index into PUZZLE_DIFF or a bracketed list of ones and zeros. Directions whose last digit is 0
/// do not survive the text, as the zeros that pad it are cut when it is read.
struct PuzzleParameters_DiffLegacy {
  static constexpr int DEFAULT_HIDDEN = 0;
  static constexpr int DEFAULT_WEIGHT = 100;
  static constexpr float DEFAULT_TIME_MULT = 1.0F;
  static constexpr int DEFAULT_DIFF = 1111;
  /// Forward only; and backward along the lines; and in all eight directions.
  static constexpr std::array PUZZLE_DIFF{1111, 111111, 11111111};

  std::string Block_Name;
  int GridSize = 0;
  int AmountOfWords = 0;
  /// These two are as in PuzzleParameters.
  int Puzzle_Diff = 0;
  int Hidden = 0;
  /// How likely it is to be drawn, against the others of its group.
  int Weight = 0;
  /// Seconds for each unit of grid size and each word in the times by which a win is judged fast or
  /// slow.
  float TimeMultiplier = 0;
  /// If not empty, it replaces the word lengths that GeneratorConfig gives for the size.
  std::string WordDistribution;

  PuzzleParameters_DiffLegacy() = default;
  PuzzleParameters_DiffLegacy(std::string blockName, int gridSize, int amountOfWords,
                              int puzzleDiff, int hidden, int weight, float timeMultiplier,
                              std::string wordDistribution);

  /// Throws std::invalid_argument, with a message that quotes what it could not read. A direction
  /// digit other than 0 or 1 is only logged.
  static PuzzleParameters_DiffLegacy Deserialize(std::string_view s);
  /// The text form, the same in every locale.
  std::string ToString() const;
  /// A puzzle recipe of 180 seconds, with a fresh seed, that remembers this one.
  PuzzleParameters TransformToPuzzleParameters(const std::string& lang) const;

  void ListFields(engine::FieldList& list) {
    list("Block_Name", Block_Name);
    list("GridSize", GridSize);
    list("AmountOfWords", AmountOfWords);
    list("Puzzle_Diff", Puzzle_Diff);
    list("Hidden", Hidden);
    list("Weight", Weight);
    list("TimeMultiplier", TimeMultiplier);
    list("WordDistribution", WordDistribution);
  }
};

}  // namespace game
