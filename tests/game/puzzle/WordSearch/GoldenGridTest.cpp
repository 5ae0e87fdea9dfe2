#include "game/GameTest.h"
#include "game/puzzle/WordSearch/GridChecks.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "ui/Localization/Localization.h"

// Shared links rebuild their grids on other machines from these same draws. If a value here
// changes, links that players have already sent open different puzzles.

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Placed {
  std::string word;
  IntVector first;
  IntVector last;
  bool hidden = false;

  bool operator==(const Placed&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.word << p.first.ToString() << p.last.ToString() << (p.hidden ? " hidden" : "");
  }
};

struct Golden {
  bool ownGenerators;
  int crossings;
  std::vector<std::string> rows;
  std::vector<Placed> placed;
};

class GoldenGridTest : public GameTest {};

TEST_F(GoldenGridTest, TheGeneratorDrawsThisSequence) {
  engine::Random random(20261228);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(random.Next(0, 1000));
  EXPECT_THAT(draws, ElementsAre(127, 171, 584, 976, 158, 486));
}

TEST_F(GoldenGridTest, ARecipeAndASeedGiveThisPuzzle) {
  Localization::ChangeLanguage(Language::English);
  const PuzzleParameters recipe = testing_grids::Recipe(
      {"JIRAFA", "CAMIÓN", "LIMÓN", "PERRO", "GATO", "SOL", "NUBE"}, 11111111, 0, 20261228, 1);
  const Golden goldens[] = {
      {false,
       4,
       {"PERROMB", "GPENLAI", "AZLKIFF", "TNÓIMAC", "OUSSÓRA", "DBMINIJ", "EEZAWJK"},
       {{"CAMIÓN", {6, 3}, {1, 3}},
        {"PERRO", {0, 0}, {4, 0}},
        {"JIRAFA", {5, 6}, {5, 1}},
        {"SOL", {2, 4}, {2, 2}},
        {"LIMÓN", {4, 1}, {4, 5}},
        {"GATO", {0, 1}, {0, 4}},
        {"NUBE", {1, 3}, {1, 6}, true}}},
      {true,
       2,
       {"DPZKMCE", "EEESBAB", "PRMIIMU", "GRZAFIN", "AONWLÓS", "TLIMÓNA", "OAFARIJ"},
       {{"JIRAFA", {6, 6}, {1, 6}},
        {"CAMIÓN", {5, 0}, {5, 5}},
        {"GATO", {0, 3}, {0, 6}},
        {"SOL", {6, 4}, {4, 4}},
        {"LIMÓN", {1, 5}, {5, 5}},
        {"PERRO", {1, 0}, {1, 4}},
        {"NUBE", {6, 3}, {6, 0}, true}}},
  };
  for (const Golden& golden : goldens) {
    SCOPED_TRACE(golden.ownGenerators ? "own generators" : "shared generator");
    PuzzleCreator::NoMainThread = golden.ownGenerators;
    const PuzzleCreator creator(recipe);
    ASSERT_FALSE(creator.Faulted);
    testing_grids::ExpectSound(creator.Candidate);
    EXPECT_EQ(creator.Candidate.Cruces_totales, golden.crossings);
    std::vector<Placed> placed;
    for (const auto& word : creator.Candidate.raw_words.Array()) {
      EXPECT_TRUE(word.Filled);
      placed.push_back({word.Value, word.PosInitial, word.PosFinal, word.isHidden});
    }
    EXPECT_THAT(placed, ElementsAreArray(golden.placed));
    const Puzzle puzzle(creator.Candidate);
    EXPECT_THAT(testing_grids::Rows(puzzle.grid), ElementsAreArray(golden.rows));
  }
}

}  // namespace
}  // namespace game
