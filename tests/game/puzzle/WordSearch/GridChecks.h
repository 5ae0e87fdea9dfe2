#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "puzzle/WordSearch/FixedPuzzle.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game::testing_grids {

/// A recipe that brings its own words.
inline PuzzleParameters Recipe(std::vector<std::string> words, int diff, int size, int seed,
                               int hidden = -1) {
  PuzzleParameters recipe("TEST", 0, "EN", size, 60, diff, hidden, seed, GameMode::Default, {}, "");
  recipe.Words = std::move(words);
  return recipe;
}

inline FixedPuzzle Build(const PuzzleParameters& recipe, int maxSize = 12) {
  return FixedPuzzle(recipe, PuzzleCreator::Get_WordsByList(recipe.Words, recipe.Hidden), "", false,
                     maxSize);
}

/// Every placed word reads from the grid along its cells, in one of the recipe's directions, a
/// plain vowel of it perhaps showing an accented form; the crossings are the cells that it shares
/// with words placed before it; and only placed words' cells hold letters.
inline void ExpectSound(const FixedPuzzle& puzzle) {
  const LetterGrid* grid = puzzle.Grid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(static_cast<int>(grid->size()), puzzle.Size());
  const auto allowed = FixedPuzzle::TransformDiffDirectionsToVectors(puzzle.dificulty());
  std::map<IntVector, int> covered;
  for (const auto& word : puzzle.raw_words.Array()) {
    if (!word.Filled) continue;
    EXPECT_THAT(allowed, ::testing::Contains(word.Direction)) << word.Value;
    const std::u32string letters = engine::utf8::Decode(word.Value);
    EXPECT_EQ(word.PosFinal, word.PosInitial + word.Direction * (std::ssize(letters) - 1));
    for (int i = 0; i < std::ssize(letters); ++i) {
      const IntVector cell = word.PosInitial + word.Direction * i;
      ASSERT_TRUE(cell.X >= 0 && cell.Y >= 0 && cell.X < puzzle.Size() && cell.Y < puzzle.Size())
          << word.Value << " leaves the grid at " << cell.ToString();
      const char32_t shown = engine::utf8::Decode((*grid)[cell.X][cell.Y]).at(0);
      const bool same = shown == letters[i] || (FixedPuzzle::isNormalVowel(letters[i]) &&
                                                FixedPuzzle::CruzaSimilares(shown, letters[i]));
      EXPECT_TRUE(same) << word.Value << " at " << cell.ToString();
      ++covered[cell];
    }
  }
  int crossings = 0;
  for (const auto& [cell, count] : covered) crossings += count - 1;
  EXPECT_EQ(puzzle.Cruces_totales, crossings);
  int letters = 0;
  for (const auto& column : *grid) {
    for (const std::string& cell : column) letters += cell != "_";
  }
  EXPECT_EQ(letters, std::ssize(covered));
}

/// The grid as one line of text for each row.
inline std::vector<std::string> Rows(const LetterGrid& grid) {
  std::vector<std::string> rows(grid.empty() ? 0 : grid.front().size());
  for (const auto& column : grid) {
    for (std::size_t y = 0; y < column.size(); ++y) rows[y] += column[y];
  }
  return rows;
}

}  // namespace game::testing_grids
