/*
 * Follows a playable puzzle from its making to its storing. A generated grid is turned into a
 * Puzzle, which sorts the placed words and fills the free cells; then lines are read, letter marks
 * change, and the whole goes through JSON. Tests of lines and marks use the small handmade grid,
 * whose cells are known, and the others use generated ones. The fixture gathers the announced
 * events in one list, so a test can compare what the puzzle answers with what it told its
 * listeners.
 */
#include "core/Saves/Data.h"
#include "game/GameTest.h"
#include "game/puzzle/WordSearch/GridChecks.h"
#include "gameplay/GEvent_Data_SpecialLetterStateModified.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_grids::Build;
using testing_grids::Recipe;

class PuzzleTest : public GameTest {
 protected:
  PuzzleTest() {
    // This flag and the interface language are static and outlive a test, so both are set anew for
    // each one.
    PuzzleCreator::NoMainThread = true;
    Localization::ChangeLanguage(Language::English);
    GEvent_Data_SpecialLetterStateModified::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_Data_SpecialLetterStateModified& event) { heard.push_back(event); });
  }

  /// CASA along row 0 and SOL down column 3 from row 0, on a 4 x 4 grid.
  static Puzzle Small() {
    Puzzle puzzle;
    // The grid is indexed by column first, then row. A cell is a string, because a letter may take
    // several bytes.
    puzzle.grid = LetterGrid(4, std::vector<std::string>(4, "X"));
    const char* casa[] = {"C", "A", "S", "A"};
    for (int x = 0; x < 4; ++x) puzzle.grid[x][0] = casa[x];
    puzzle.grid[3][1] = "O";
    puzzle.grid[3][2] = "L";
    // Both words cover (3, 0), which lets the tests look at a letter shared by a found and an open
    // word.
    puzzle.Words = {std::make_shared<Word>(IntVector(0, 0), IntVector(3, 0)),
                    std::make_shared<Word>(IntVector(3, 0), IntVector(3, 2))};
    puzzle.Words[0]->value = "CASA";
    puzzle.Words[1]->value = "ALO";
    return puzzle;
  }

  std::vector<GEvent_Data_SpecialLetterStateModified> heard;
};

TEST_F(PuzzleTest, OnlyPlacedWordsAreListedInAlphabeticalOrder) {
  // The hidden word comes last and cannot be placed.
  const FixedPuzzle partly =
      Build(Recipe({"SOL", "ÁRBOL", "LUNA", "AGUA", "ABCDEFGHIJKLMN"}, 11, 0, 8, 1));
  ASSERT_EQ(partly.AmountOfOkWords(), 4);
  const Puzzle puzzle(partly);
  std::vector<std::string> listed;
  for (const auto& word : puzzle.Words) listed.push_back(word->value);
  // ÁRBOL sorts as if it had no accent. Comparing bytes would put it after SOL.
  EXPECT_THAT(listed, ElementsAre("AGUA", "ÁRBOL", "LUNA", "SOL"));
  EXPECT_TRUE(puzzle.HiddenWords.empty());
  // The maximum is the size itself, one more than the last index.
  EXPECT_EQ(puzzle.max, IntVector(partly.Size(), partly.Size()));
  for (const auto& word : puzzle.Words) {
    // Reading the grid between the two ends must give the word back, so the stored positions and
    // the letters agree.
    EXPECT_EQ(puzzle.GetWordFromPosition(word->posInitial, word->posFinal).value, word->value);
  }
  const Puzzle full(Build(Recipe({"SOL", "ÁRBOL", "LUNA"}, 11, 0, 8, 1)));
  ASSERT_EQ(full.HiddenWords.size(), 1u);
  // The hidden word is the last one of the recipe's list, taken before any sorting: LUNA, not SOL.
  EXPECT_EQ(full.HiddenWords[0]->value, "LUNA");
  EXPECT_EQ(full.Words.size(), 2u);
}

TEST_F(PuzzleTest, FreeCellsTakeOneDrawEachColumnByColumnFromThePuzzlesOwnAlphabet) {
  // The interface stays German: a puzzle in another language is filled with that language's
  // letters, and only one whose language names none takes the interface's.
  Localization::ChangeLanguage(Language::German);
  const std::vector<std::pair<std::string, Language>> cases = {
      {"EN", Language::English}, {"ES", Language::Spanish}, {"RU", Language::Russian},
      {"XX", Language::German},  {"", Language::German},
  };
  for (const auto& [code, language] : cases) {
    PuzzleParameters recipe = Recipe({"SOL", "MAR", "NIÑO"}, 1111, 0, 31);
    recipe.Language = code;
    const FixedPuzzle fp = Build(recipe);
    // The alphabet holds whole code points, so one index picks one letter, even Ñ or a Cyrillic
    // one.
    const std::u32string alphabet = Puzzle::FillerAlphabet(language);
    EXPECT_EQ(Puzzle::FillerAlphabet(code), alphabet) << code;
    const Puzzle puzzle(fp);
    // A new generator with the recipe's seed, 31, replays the filling. One draw too many or too
    // few would shift the letters that follow.
    engine::Random expected(31);
    std::size_t flat = 0;
    for (int x = 0; x < fp.Size(); ++x) {
      for (int y = 0; y < fp.Size(); ++y, ++flat) {
        const std::string& built = (*fp.Grid())[x][y];
        // An underscore marks a free cell. A cell that already has a letter uses no draw.
        const std::string want =
            built == "_" ? engine::utf8::Encode(
                               alphabet[expected.Next(0, static_cast<int>(alphabet.size()))])
                         : built;
        EXPECT_EQ(puzzle.grid[x][y], want) << code;
        // The flat copy runs down each column in turn: on a grid of size 6, cell (2, 3) is at 2 *
        // 6 + 3 = 15.
        EXPECT_EQ(puzzle.gridArray.at(flat), want) << code;
      }
    }
  }
  EXPECT_EQ(Puzzle::FillerAlphabet(Language::German).size(), 30u);
  EXPECT_EQ(Puzzle::FillerAlphabet("PT").size(), 39u);
  EXPECT_EQ(Puzzle::FillerAlphabet(Language::Italian), U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(PuzzleTest, ReadingALine) {
  Puzzle puzzle = Small();
  // A diagonal: C at (0, 0), then the fillers at (1, 1) and (2, 2).
  EXPECT_EQ(puzzle.GetWordFromPosition({0, 0}, {2, 2}).value, "CXX");
  EXPECT_EQ(puzzle.GetWordFromPosition({1, 0}, {1, 0}).value, "A");
  // The order of the ends sets the direction, so column 3 is read upwards here.
  EXPECT_EQ(puzzle.GetWordFromPosition({3, 2}, {3, 0}).value, "LOA");
  // Columns 4 and 5 lie outside the grid and give a question mark each instead of an error.
  EXPECT_EQ(puzzle.GetWordFromPosition({2, 0}, {5, 0}).value, "SA??");
}

TEST_F(PuzzleTest, LetterStates) {
  Puzzle puzzle = Small();
  puzzle.Words[0]->Found = true;
  const IntVector shared{3, 0};
  // One found word is enough, even though the other word through this cell is still open.
  EXPECT_EQ(puzzle.GetLetterState(shared), LetterState::Found);
  EXPECT_EQ(puzzle.GetLetterState({0, 3}), LetterState::Inactive);
  puzzle.SetLetterSpecialStatus(shared, LetterState::Bee, 2, true);
  // A special mark outranks the found word beneath it.
  EXPECT_EQ(puzzle.GetLetterState(shared), LetterState::Bee);
  puzzle.SetLetterSpecialStatus(shared, LetterState::Destroyed, 0, false);
  // A destroyed letter reads as inactive, again in spite of the found word.
  EXPECT_EQ(puzzle.GetLetterState(shared), LetterState::Inactive);
  // Only a found word covers (0, 0).
  puzzle.SetLetterSpecialStatus({0, 0}, LetterState::Hinted, 1, false);
  puzzle.SetLetterSpecialStatus({3, 1}, LetterState::Hinted, 1, false);
  // One event for each of the four marks set; asking for a state announces nothing.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].State, LetterState::Bee);
  EXPECT_EQ(heard[0].DistanceFrom, 2);
  EXPECT_TRUE(heard[0].isBee);
  EXPECT_EQ(heard[0].Position, shared);
  EXPECT_EQ(heard[0].Description, "Data: Special Letter State Modifier: (3,0) to Bee");
  // The hint asked for at (0, 0) is announced as Found, while (3, 1) lies on the open word and
  // keeps Hinted.
  EXPECT_EQ(heard[2].State, LetterState::Found);
  EXPECT_EQ(heard[3].State, LetterState::Hinted);
}

TEST_F(PuzzleTest, RemovingAndDefaultStatesAreAnnounced) {
  Puzzle puzzle = Small();
  // This cell has no mark, yet the removal is announced, with the default state it falls back to.
  puzzle.RemoveLetterSpecialStatus({0, 3});
  puzzle.SetDefaultLetterStatus(LetterState::Active);
  // The new default shows at once on a cell with neither a word nor a mark.
  EXPECT_EQ(puzzle.GetLetterState({0, 3}), LetterState::Active);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].Removed);
  EXPECT_EQ(heard[0].State, LetterState::Inactive);
  EXPECT_EQ(heard[0].Description,
            "Data: Special Letter State Modifier(Removed): (0,3) to Inactive");
  // A change of the default concerns no single cell, so the event has no position.
  EXPECT_FALSE(heard[1].Position);
  EXPECT_EQ(heard[1].Description, "Data: Default Letter State Modifier to Active");
}

TEST_F(PuzzleTest, FixMovedHiddenClearsTheMarksThatNoOpenWordNeeds) {
  Puzzle puzzle = Small();
  puzzle.SetLetterSpecialStatus({1, 0}, LetterState::Hinted, 0, false);
  puzzle.SetLetterSpecialStatus({3, 0}, LetterState::Bee, 0, true);
  puzzle.SetLetterSpecialStatus({2, 0}, LetterState::Destroyed, 0, false);
  // The word is found only after the marks are set, since a hint on a cell that has just found
  // words is announced as Found.
  puzzle.Words[0]->Found = true;
  // Drops the three events of the preparation, so that what remains comes from the call below.
  heard.clear();
  puzzle.FixMovedHidden();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].Position, IntVector(1, 0));
  EXPECT_FALSE(puzzle.SpecialLetterStates.ContainsKey({1, 0}));
  // This cell also belongs to the second word, which is still open.
  EXPECT_TRUE(puzzle.SpecialLetterStates.ContainsKey({3, 0}));
  // No open word covers this cell, but a destroyed mark is kept all the same.
  EXPECT_TRUE(puzzle.SpecialLetterStates.ContainsKey({2, 0}));
}

TEST_F(PuzzleTest, TheLanguageFallsBackToTheInterfaces) {
  Puzzle puzzle;
  Localization::ChangeLanguage(Language::French);
  EXPECT_EQ(puzzle.OriginalLang(), "FR");
  Localization::ChangeLanguage(Language::Spanish);
  // The first question fixed the language, so a later change of the interface does not alter it.
  EXPECT_EQ(puzzle.OriginalLang(), "FR");
}

TEST_F(PuzzleTest, Words) {
  Word word("CASA", 0);
  word.posInitial = {2, 3};
  // The argument is a step, not a position. Four letters take three steps, so (2, 3) ends at (2 +
  // 3 * 1, 3) = (5, 3).
  word.setFinalPosition({1, 0});
  EXPECT_EQ(word.posFinal, IntVector(5, 3));
  EXPECT_THAT(word.GetPositions(),
              ElementsAre(IntVector(2, 3), IntVector(3, 3), IntVector(4, 3), IntVector(5, 3)));
  EXPECT_TRUE(word.ContainsPos({4, 3}));
  EXPECT_FALSE(word.ContainsPos({6, 3}));
  EXPECT_FALSE(word.isDiagonal());
  word.setFinalPosition({-1, 1});
  EXPECT_TRUE(word.isDiagonal());
  // A run of blanks at the end shrinks to one percent sign, the SQL wildcard for text of any
  // length.
  EXPECT_EQ(Word("CAS__", 0).formatValueForQuery(), "CAS%");
  EXPECT_LT(Word("ÁRBOL", 0).compareTo(Word("BARCO", 0)), 0);
  EXPECT_EQ(Word(3, 7).value, "");
}

// A minimal save file around one puzzle, to see how a bad grid affects the record that contains
// it.
struct Saved : Data<Saved> {
  Puzzle puzzle;
  std::string_view SAVE_FILE() const override { return "PuzzleFile.dat"; }
  void ListFields(engine::FieldList& list) {
    // The fields of the base go first, so they are stored along with the puzzle.
    Data::ListFields(list);
    list("puzzle", puzzle);
  }
};

TEST_F(PuzzleTest, APuzzleIsStoredAndRestored) {
  Puzzle puzzle(Build(Recipe({"SOL", "MAR", "NIÑO"}, 1111, 0, 31, 1)));
  // Gives the map of marks an entry, or comparing it after the round trip would prove nothing.
  puzzle.SetLetterSpecialStatus(puzzle.Words[0]->posInitial, LetterState::Hinted, 0, false);
  const auto restored = engine::FromJson<Puzzle>(engine::ToJson(puzzle));
  EXPECT_EQ(restored.grid, puzzle.grid);
  EXPECT_EQ(restored.gridWidth, puzzle.max.X);
  EXPECT_EQ(restored.SpecialLetterStates, puzzle.SpecialLetterStates);
  EXPECT_EQ(engine::ToJson(restored.Words), engine::ToJson(puzzle.Words));
  EXPECT_EQ(restored.PuzzleParameters.Words, puzzle.PuzzleParameters.Words);
  // The seed is not stored, so the 31 of the recipe comes back as 0.
  EXPECT_EQ(restored.PuzzleParameters.Seed, 0);
}

TEST_F(PuzzleTest, AGridOfTheWrongLengthIsAnUnreadableRecord) {
  // The width is 2 throughout, so height 2 needs four cells and gets three, and height 3 needs six
  // and gets four. No list can match a negative height.
  const std::pair<const char*, const char*> cases[] = {
      {"2", R"(["A","B","C"])"}, {"-1", R"([])"}, {"3", R"(["A","B","C","D"])"}};
  for (const auto& [height, cells] : cases) {
    const std::string json = std::string(R"({"gridWidth": 2, "gridHeight": )") + height +
                             R"(, "_gridArray": )" + cells + "}";
    EXPECT_THROW(engine::FromJson<Puzzle>(json), engine::DataError) << json;
  }
  Saved good;
  good.puzzle = Puzzle(Build(Recipe({"SOL"}, 1, 0, 2)));
  good.Save();
  const std::string json = engine::ToJson(good);
  const std::string cells = R"("_gridArray":[")";
  std::string broken = json;
  // Slips one more cell, Z, in at the front. The text remains valid JSON and just the length is
  // wrong.
  broken.replace(broken.find(cells), cells.size(), cells + R"(Z",")");
  ASSERT_NE(broken, json);
  EXPECT_THROW(engine::FromJson<Saved>(broken), engine::DataError);
  // The failed read worked on a string, so the saved file still loads into a new object with its
  // grid intact.
  EXPECT_EQ(std::make_shared<Saved>()->Load()->puzzle.grid, good.puzzle.grid);
}

}  // namespace
}  // namespace game
