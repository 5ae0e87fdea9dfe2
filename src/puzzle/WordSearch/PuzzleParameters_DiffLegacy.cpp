/*
 * Reads the text of a legacy recipe, writes it back and turns it into a puzzle recipe. Deserialize
 * takes the name before the first "(", splits the rest at its outer commas and reads the values
 * from left to right, so an error names the first one that fails. What ToString pads, DirectionsOf
 * cuts again, so the two must change together.
 */
#include "puzzle/WordSearch/PuzzleParameters_DiffLegacy.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/Extensions/Texts.h"
#include "core/Trace.h"
#include "engine/base/Numbers.h"
#include "puzzle/Difficulty/AlgDiffUtils.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

namespace {

constexpr std::string_view kPrefix = "PuzzleParameters_DiffLegacy: ";
/// Seconds, whatever the recipe: its multiplier only judges how fast a win was.
constexpr int kTimeLimit = 180;
/// Direction digits are padded to this many when written.
constexpr std::size_t kDiffDigits = 8;

// Positions count from 1 after the "(": size, words, weight, multiplier, directions.
[[noreturn]] void FailAt(int position, std::string_view piece, std::string_view ending) {
  throw std::invalid_argument(
      fmt::format("{}Error al deserializar, el valor de la posición {} es:{}{}", kPrefix, position,
                  piece, ending));
}

int IntegerAt(int position, std::string_view piece) {
  const auto value = engine::ParseNumber<int>(piece);
  if (!value) FailAt(position, piece, " y no consigo convertirlo en Integer");
  return *value;
}

/// Ones and zeros listed with commas, as in (1,0,1,1); any part but "0" counts as a one.
int DigitsOfList(std::string_view piece) {
  // "1,0,1,1" becomes 1011. Zeros in front vanish in the number, as "0,1,1" becomes 11, which
  // leaves the other digits in place as counted from the right.
  std::string digits;
  for (const auto& part : Extensions::Split(piece, ',')) digits += part == "0" ? '0' : '1';
  const auto value = engine::ParseNumber<int>(digits);
  if (!value) FailAt(5, piece, " y no consigo convertirlo en Concatenación de Integers");
  return *value;
}

int DirectionsOf(std::string_view piece) {
  if (piece.find(',') != piece.npos) return DigitsOfList(piece);
  const int value = IntegerAt(5, piece);
  // 0, 1 and 2 are indexes, so 1 gives 111111 and not a single direction; other numbers are taken
  // as digits.
  if (value >= 0 && value < static_cast<int>(PuzzleParameters_DiffLegacy::PUZZLE_DIFF.size())) {
    return PuzzleParameters_DiffLegacy::PUZZLE_DIFF[value];
  }
  std::string digits = std::to_string(value);
  for (const char digit : digits) {
    // A wrong digit, or a minus sign, is logged and the reading goes on.
    if (digit != '0' && digit != '1') {
      Trace::LogError(fmt::format(
          "{}WARNING al deserializar, el valor de la posición 5 es:{} y no consigo encontrar un "
          "valor de Binario correspondiente para las direcciónes del puzzle... El valor debe ser "
          "0, 1 ó 2",
          kPrefix, piece));
    }
  }
  // Writing pads the digits with zeros, which go again here.
  for (std::size_t i = digits.size(); i-- > 0 && digits[i] != '1';) {
    // The walk goes back to the last 1: "11110000" shrinks to "1111". It steps over other digits,
    // which go too if a zero stands before them: "1020" ends as "1".
    if (digits[i] == '0') digits.resize(i);
  }
  return engine::ParseNumber<int>(digits).value_or(0);
}

}  // namespace

PuzzleParameters_DiffLegacy::PuzzleParameters_DiffLegacy(std::string blockName, int gridSize,
                                                         int amountOfWords, int puzzleDiff,
                                                         int hidden, int weight,
                                                         float timeMultiplier,
                                                         std::string wordDistribution)
    : Block_Name(std::move(blockName)),
      GridSize(gridSize),
      AmountOfWords(amountOfWords),
      Puzzle_Diff(puzzleDiff),
      Hidden(hidden),
      Weight(weight),
      TimeMultiplier(timeMultiplier),
      WordDistribution(std::move(wordDistribution)) {}

PuzzleParameters_DiffLegacy PuzzleParameters_DiffLegacy::Deserialize(std::string_view s) {
  const std::size_t open = s.find('(');
  if (open == s.npos) {
    throw std::invalid_argument(fmt::format(
        "{}Error al deserializar, no se encuentra el primer Set de parentesis en la cadena '{}'",
        kPrefix, s));
  }
  std::string_view body = s.substr(open + 1);
  // Just the closing bracket of the recipe goes; one that ends a bracketed last value stays.
  if (body.ends_with(')')) body.remove_suffix(1);
  // Commas inside brackets do not split, so (7,1) stays one value; the code below needs it without
  // its brackets, as 7,1.
  const auto pieces = AlgDiffUtils::Deserialize_Explode(body, '(', ')', ',', true, false);
  if (pieces.size() < 5) {
    throw std::invalid_argument(fmt::format(
        "{}Error al deserializar, faltan valores en la cadena '{}': tiene {} y necesita 5", kPrefix,
        s, pieces.size()));
  }

  PuzzleParameters_DiffLegacy recipe;
  recipe.Block_Name = std::string(s.substr(0, open));
  recipe.GridSize = IntegerAt(1, pieces[0]);

  const auto words = Extensions::Split(pieces[1], ',');
  // The first is the number of words, the second the hidden ones. A lone 7 leaves Hidden at 0, and
  // a third value is ignored.
  for (std::size_t i = 0; i < words.size() && i < 2; ++i) {
    const auto value = engine::ParseNumber<int>(words[i]);
    if (!value) {
      throw std::invalid_argument(fmt::format(
          "{}Error al deserializar, el valor de la posición 2 valor compuesto:{} valor:{} y no "
          "consigo convertirlo en Integer",
          kPrefix, pieces[1], words[i]));
    }
    (i == 0 ? recipe.AmountOfWords : recipe.Hidden) = *value;
  }

  recipe.Weight = IntegerAt(3, pieces[2]);
  const auto multiplier = engine::ParseNumber<float>(pieces[3]);
  if (!multiplier) FailAt(4, pieces[3], " y no consigo convertirlo en Float");
  recipe.TimeMultiplier = *multiplier;
  recipe.Puzzle_Diff = DirectionsOf(pieces[4]);
  if (pieces.size() > 5) recipe.WordDistribution = pieces[5];
  return recipe;
}

std::string PuzzleParameters_DiffLegacy::ToString() const {
  std::string diff = std::to_string(Puzzle_Diff);
  // 1111 is written as 11110000; a number of eight digits or more stays as it is.
  if (diff.size() < kDiffDigits) diff.append(kDiffDigits - diff.size(), '0');
  std::string text = fmt::format("{}({},({},{}),{},{},{}", Block_Name, GridSize, AmountOfWords,
                                 Hidden, Weight, TimeMultiplier, diff);
  if (!WordDistribution.empty()) text += "," + WordDistribution;
  return text + ")";
}

PuzzleParameters PuzzleParameters_DiffLegacy::TransformToPuzzleParameters(
    const std::string& lang) const {
  // Size, time, directions and hidden words are four ints in a row, which could be swapped without
  // a compile error. The copy of this recipe makes isCreatedThroughLegacy true if it has a name.
  return PuzzleParameters(Block_Name, AmountOfWords, lang, GridSize, kTimeLimit, Puzzle_Diff,
                          Hidden, std::nullopt, GameMode::Default, *this, WordDistribution);
}

}  // namespace game
