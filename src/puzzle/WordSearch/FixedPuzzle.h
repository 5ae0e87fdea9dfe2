#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/DiffDirection.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

/// Letters indexed [X][Y]; a cell is one letter, or "_" while it is free.
using LetterGrid = std::vector<std::vector<std::string>>;

/// Places one list of words into a square grid, in the directions that the recipe allows, seeking
/// crossings. Everything happens in the constructor, and the same recipe, words and source of
/// chance give the same grid: shared puzzles are rebuilt that way, so the order and the number of
/// draws must never change.
class FixedPuzzle {
 public:
  using DiffDirection = game::DiffDirection;

  /// A word and where it went.
  struct InnerWord {
    bool Filled = false;
    std::string Value;
    IntVector PosInitial;
    IntVector PosFinal;
    IntVector Direction;
    /// Placed but not shown in the list.
    bool isHidden = false;

    InnerWord() = default;
    InnerWord(bool filled, std::string value, bool hidden)
        : Filled(filled), Value(std::move(value)), isHidden(hidden) {}

    void ListFields(engine::FieldList& list) {
      list("Filled", Filled);
      list("Value", Value);
      list("PosInitial", PosInitial);
      list("PosFinal", PosFinal);
      list("Direction", Direction);
      list("isHidden", isHidden);
    }
  };

  struct InnerWordArray {
    std::vector<InnerWord> array;

    InnerWordArray() = default;
    explicit InnerWordArray(int size) : array(static_cast<std::size_t>(std::max(size, 0))) {}
    explicit InnerWordArray(std::vector<InnerWord> words) : array(std::move(words)) {}

    const std::vector<InnerWord>& Array() const { return array; }
    std::vector<InnerWord>& Array() { return array; }

    bool ContainsEmptyString() const;
    void Add(InnerWord word) { array.push_back(std::move(word)); }
    /// False, changing nothing, for an index beyond the end.
    bool RemoveAt(int index);
    std::vector<InnerWord> CopyArray() const { return array; }
    /// In letters; 0 without words.
    int LongestWordLength() const;
    /// The letters of all the words over the square of the longest length; 0 without words.
    float Concentration() const;
    /// `draw(a, b)` gives one number from a to b - 1.
    template <class Draw>
    void RandomizeArray(Draw&& draw) {
      Shuffle(array, draw);
    }
    /// Longest first; words of one length keep their order.
    void OrderByLength_Descending();

    void ListFields(engine::FieldList& list) { list("array", array); }
  };

  /// The start cells MinX <= x < MaxX, MinY <= y < MaxY.
  struct RestrictedRandomPosition2D {
    int MinX = 0;
    int MaxX = 0;
    int MinY = 0;
    int MaxY = 0;

    int GetCount(int offset = 0) const { return offset + (MaxY - MinY) * (MaxX - MinX); }
  };

  /// The plain vowels come first in each group.
  static constexpr std::array<char32_t, 8> vowelsE{U'e', U'E', U'É', U'é', U'è', U'È', U'ê', U'Ê'};
  static constexpr std::array<char32_t, 8> vowelsA{U'a', U'A', U'Á', U'á', U'à', U'À', U'â', U'Â'};
  static constexpr std::array<char32_t, 8> vowelsI{U'i', U'I', U'Í', U'í', U'ì', U'Ì', U'î', U'Î'};
  static constexpr std::array<char32_t, 8> vowelsO{U'o', U'O', U'Ó', U'ó', U'ò', U'Ò', U'ô', U'Ô'};
  static constexpr std::array<char32_t, 8> vowelsU{U'u', U'U', U'Ú', U'ú', U'ù', U'Ù', U'û', U'Û'};

  /// The generator's try that made this grid, from 1.
  int CreatorIterations = 0;
  bool isGridInitialized = false;
  /// Always empty: the puzzle keeps the flat copy.
  std::vector<std::string> gridArray;
  int size = 0;
  PuzzleParameters originalPuzzleParams;
  /// As they were given.
  std::vector<std::string> originalWords;
  /// In the order of the last shuffle.
  InnerWordArray raw_words;
  std::string fullPhrase;
  /// The letters that the placed words share with words placed before them.
  int Cruces_totales = 0;
  bool quick = false;
  int maxsize = 0;
  /// 0 or less sizes the grid by its words.
  int FixedSize = 0;

  /// What a stored record starts from.
  FixedPuzzle() = default;
  /// Throws std::invalid_argument if the recipe allows no direction.
  FixedPuzzle(const PuzzleParameters& puzzleParams, InnerWordArray rawWords, std::string fullPhrase,
              bool quick, int maxSize);

  /// Null, with a warning, for a record that was restored, which has no grid.
  const LetterGrid* Grid() const;
  const std::vector<std::string>& GridArray() const { return gridArray; }
  int Size() const { return size; }
  int AmountOfOkWords() const;
  bool isPuzzleFull() const;
  /// The recipe's directions as a set of bits; the forward four, with a warning, if unreadable.
  int dificulty() const;
  const std::string& language() const { return originalPuzzleParams.Language; }
  int Seed() const { return originalPuzzleParams.Seed; }
  int minCruces() const { return static_cast<int>(raw_words.array.size()); }

  /// The step of direction bit `i`; Zero outside 0 to 7.
  static IntVector GiveMeWordDirectionFromInt(int i);
  /// The step of every set bit of 0 to 7, lowest bit first.
  static std::vector<IntVector> TransformDiffDirectionsToVectors(int diff);

  static bool isNormalVowel(char32_t c);
  static bool isVowel(char32_t c);
  /// Whether the word's letter may lie on the grid's: the same, or a plain vowel and a form of it.
  static bool CruzaSimilares(char32_t gridLetter, char32_t wordLetter);
  /// Every vowel of the groups as its lower-case plain form: "CÁSA" becomes "CaSa".
  static std::string ToNormalVowels(std::string_view text);

  /// Whether the placed word at that index lies inside a longer placed word along its line.
  bool isWordInAnotherWord(int index) const;

  /// For i from 0 to n - 2, swaps element i with one drawn from i to n - 1.
  template <class T, class Draw>
  static void Shuffle(std::vector<T>& list, Draw&& draw) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[draw(i, count)]);
  }

  void ListFields(engine::FieldList& list);

 private:
  /// From `min` to `end` - 1, from the source that the switch of the creator chooses.
  int Draw(int min, int end);
  int SizeFor(int iteration) const;
  bool RunIteration(int iteration, const std::vector<IntVector>& directions);
  bool TryDirections(int index, std::vector<IntVector> directions);
  bool TryPosition(int index, IntVector direction, const RestrictedRandomPosition2D& range);
  int Score(int index, IntVector start, IntVector direction) const;
  bool OverlapsParallel(int index, IntVector start, IntVector direction) const;
  void Write(int index);

  engine::Random rnd{0};
  LetterGrid grid;
  /// The grid while it is built, [X * size + Y].
  std::vector<char32_t> cells_;
  /// The letters of each word of raw_words.
  std::vector<std::u32string> letters_;
};

}  // namespace game
