/*
 * Pins exact puzzles for fixed seeds, one from a recipe with its own words and one whose words
 * come from a small dictionary. Generate sets the source of chance, runs the creator and checks
 * the candidate; the tests then build a Puzzle from it and compare placements and letters. The
 * first test pins the bare number sequence, so if it fails too, the generator itself has changed
 * and not the way its draws are used.
 */
#include "game/GameTest.h"
#include "game/puzzle/WordSearch/GridChecks.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/DicTable_BBDD.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "ui/Localization/Localization.h"

// Shared links rebuild their grids on other machines from these same draws. If a value here
// changes, links that players have already sent open different puzzles.

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Cells are (column, row) counted from the first letter of the first row. The last cell may have
// the smaller coordinate: CAMIÓN from (6, 3) to (1, 3) reads backwards along its row.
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

// The same recipe and seed give a different puzzle for each source of chance, so each source has
// its own expected result.
struct Golden {
  bool ownGenerators;
  int crossings;
  std::vector<std::string> rows;
  std::vector<Placed> placed;
};

/// Generates from the golden's source of chance and checks the grid and its crossings.
PuzzleCreator Generate(const PuzzleParameters& recipe, const Golden& golden) {
  // The creator builds in its constructor, so the switch has to be set before the next line.
  PuzzleCreator::NoMainThread = golden.ownGenerators;
  PuzzleCreator creator(recipe);
  // Not ASSERT, because GoogleTest's fatal checks need a function that returns void.
  EXPECT_FALSE(creator.Faulted);
  testing_grids::ExpectSound(creator.Candidate);
  EXPECT_EQ(creator.Candidate.Cruces_totales, golden.crossings);
  return creator;
}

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
  // In the first puzzle the row of CAMIÓN has all 4 crossings: JIRAFA at the A, LIMÓN at the M,
  // SOL at the Ó and NUBE at the N. The cell keeps the accent although SOL brings a plain O.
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
    const PuzzleCreator creator = Generate(recipe, golden);
    std::vector<Placed> placed;
    // The comparison below is ordered, so the goldens pin the order of the candidate's list as
    // well as the positions.
    for (const auto& word : creator.Candidate.raw_words.Array()) {
      EXPECT_TRUE(word.Filled);
      placed.push_back({word.Value, word.PosInitial, word.PosFinal, word.isHidden});
    }
    EXPECT_THAT(placed, ElementsAreArray(golden.placed));
    // Building the Puzzle fills the cells that no word covers, so the rows pin the filler letters
    // too.
    const Puzzle puzzle(creator.Candidate);
    EXPECT_THAT(testing_grids::Rows(puzzle.grid), ElementsAreArray(golden.rows));
  }
}

/// The whole way from a recipe without words: the word query on a small dictionary of its own,
/// the builder, the creator's choice and the fillers.
class GoldenPuzzleTest : public GameTest {
 protected:
  GoldenPuzzleTest() {
    // The language must match the recipe's "EN", and each list is stored under the length of its
    // words. The seeded query picks from these lists, so editing them can change the expected
    // puzzles.
    const auto english = std::make_shared<DicTable_BBDD>();
    english->Language = "EN";
    english->Words.Add(3, {{"ANT", "BEE", "COW", "EEL", "OWL"}});
    english->Words.Add(4, {{"BEAR", "DEER", "FROG", "LION", "MOLE", "SEAL"}});
    english->Words.Add(5, {{"CAMEL", "HORSE", "MOUSE", "OTTER", "SHEEP", "TIGER"}});
    english->Words.Add(6, {{"BEAVER", "DONKEY", "MONKEY", "RABBIT", "TURTLE"}});
    const auto bbdd = std::make_shared<ScriptableBBDD>();
    bbdd->Tables = {english};
    BBDDManager::Initialize(bbdd);
  }
};

TEST_F(GoldenPuzzleTest, ARecipeWithoutWordsAndASeedGiveThisPuzzle) {
  Localization::ChangeLanguage(Language::English);
  // Its own distribution asks for exactly its five words, so neither the remote tuning nor a
  // trimming of the groups comes into it.
  const PuzzleParameters recipe("GOLD", 5, "EN", 7, 60, 11111111, 1, 20261228, GameMode::Default,
                                {}, "1[3];2[4];2[5|6]");
  // The weights 1, 2 and 2 sum to 5, so five words give one of three letters, two of four, and two
  // of five or six, such as EEL, LION, SEAL, CAMEL and BEAVER. The hidden word comes on top of
  // these.
  const Golden goldens[] = {
      {false,
       5,
       {"DRMSWAZ", "SEALCJD", "EVZAMNR", "EAMGORF", "PENIBKS", "LBLIITL", "ZEKAFCB"},
       {{"BEAVER", {1, 5}, {1, 0}},
        {"CAMEL", {4, 1}, {0, 5}},
        {"EEL", {0, 3}, {2, 5}},
        {"LION", {2, 5}, {5, 2}},
        {"SEAL", {0, 1}, {3, 1}},
        {"FROG", {6, 3}, {3, 3}, true}}},
      {true,
       4,
       {"DZBSMDK", "ENEELOM", "PALSENT", "LKTRBKC", "ZSROIEZ", "EIUHFYD", "MATWAJR"},
       {{"BEE", {2, 0}, {4, 2}},
        {"HORSE", {3, 5}, {3, 1}},
        {"MOLE", {6, 1}, {3, 1}},
        {"SEAL", {3, 0}, {0, 3}},
        {"TURTLE", {2, 6}, {2, 1}},
        {"DONKEY", {5, 0}, {5, 5}, true}}},
  };
  for (const Golden& golden : goldens) {
    SCOPED_TRACE(golden.ownGenerators ? "own generators" : "shared generator");
    // Whatever the shared generator held before does not matter.
    engine::Random::Shared() = engine::Random(7);
    const PuzzleCreator creator = Generate(recipe, golden);
    const Puzzle puzzle(creator.Candidate);
    std::vector<Placed> placed;
    // The Puzzle keeps hidden words in a list of their own, so the list a word is found in
    // supplies its flag. Visiting Words first puts the hidden word last, as the goldens expect.
    for (const auto* list : {&puzzle.Words, &puzzle.HiddenWords}) {
      for (const auto& word : *list) {
        placed.push_back(
            {word->value, word->posInitial, word->posFinal, list == &puzzle.HiddenWords});
      }
    }
    EXPECT_THAT(placed, ElementsAreArray(golden.placed));
    EXPECT_THAT(testing_grids::Rows(puzzle.grid), ElementsAreArray(golden.rows));
  }
}

}  // namespace
}  // namespace game
