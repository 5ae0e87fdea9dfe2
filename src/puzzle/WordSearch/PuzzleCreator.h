#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "puzzle/WordSearch/FixedPuzzle.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

/// Turns a recipe into the best grid of several: the one with most words placed, then most
/// crossings.
class PuzzleCreator {
 public:
  /// Whether generation on this thread draws from generators of its own (true) or from the main
  /// thread's shared one (false). Whoever starts a generation sets it first.
  static inline thread_local bool NoMainThread = false;

  /// The chosen grid; use it only if Faulted is false.
  FixedPuzzle Candidate;
  /// The recipe asks for a grid or a number of words beyond all reason, no word could be had for
  /// it, or no grid holds a listed word.
  bool Faulted = false;
  /// Seeded with the recipe's seed as it was given; the word query draws from it off the main
  /// thread.
  engine::Random rnd{0};

  /// Generates at once. Throws std::invalid_argument if the recipe allows no direction.
  explicit PuzzleCreator(PuzzleParameters puzzleParams, bool quick = false);

  /// The words of one try: the recipe's own, or fresh ones from the word database. Nothing if the
  /// database has none for it.
  static std::optional<FixedPuzzle::InnerWordArray> Get_WordsByDiff(
      const PuzzleParameters& puzzleParams, engine::Random& rnd, int minOffset);
  /// The last `Hidden` words are hidden.
  static FixedPuzzle::InnerWordArray Get_WordsByList(const std::vector<std::string>& words,
                                                     int Hidden);
  static FixedPuzzle::InnerWordArray Get_WordsDebug();
  /// The shown words in alphabetical order, then the last `hiddens` words in that order too.
  static std::vector<std::string> sort_WordsByHidden(std::vector<std::string> words, int hiddens);
};

}  // namespace game
