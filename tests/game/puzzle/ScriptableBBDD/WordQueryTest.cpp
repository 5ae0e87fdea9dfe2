#include <fmt/format.h>

#include <thread>

#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/DBReader.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {
namespace {

using engine::Random;
using testing::ElementsAre;
using testing::IsEmpty;
using WordGroup = PuzzleParameters::WordGroup;

/// A small English dictionary of words of 3 to 6 letters, and a Spanish one with phrases only.
class WordQueryTest : public GameTest {
 protected:
  WordQueryTest() {
    const auto english = std::make_shared<DicTable_BBDD>();
    english->Language = "EN";
    english->Words.Add(3, {{"CAT", "DOG", "SUN", "OWL"}});
    english->Words.Add(4, {{"TREE", "BIRD", "FISH"}});
    english->Words.Add(5, {{"APPLE", "HOUSE", "RIVER"}});
    english->Words.Add(6, {{"GARDEN", "PLANET", "WINDOW"}});
    // A list that holds one word twice, which only code can make.
    english->Words.Add(7, {{"KITCHEN", "KITCHEN"}});
    const auto spanish = std::make_shared<PhrasesTable_BBDD>();
    spanish->Language = "ES";
    spanish->Words.Add(1, "¿Qué es esto?");
    const auto bbdd = std::make_shared<ScriptableBBDD>();
    bbdd->Tables = {english, spanish};
    BBDDManager::Initialize(bbdd);
    table = english.get();
  }

  static PuzzleParameters Recipe(std::string distribution, int words, int hidden,
                                 std::string language = "EN") {
    PuzzleParameters recipe;
    recipe.Language = std::move(language);
    recipe.GridSize = 6;
    recipe.AmountOfWords = words;
    recipe.Hidden = hidden;
    recipe.wordDistribution = std::move(distribution);
    return recipe;
  }

  /// Counts by length, in the order of the map: "5:2 6:0".
  std::string Collapse(std::vector<WordGroup> groups, Random& rnd) {
    std::vector<std::string> counts;
    for (const auto& [length, count] : NO_DBREADER::CollapseWordGroup(groups, *table, rnd)) {
      counts.push_back(fmt::format("{}:{}", length, count));
    }
    return fmt::format("{}", fmt::join(counts, " "));
  }

  const DicTable_BBDD* table = nullptr;
};

// A shared link rebuilds its words from the seed on another device, so these lists must never
// change. Lengths come in the order of the groups from the last (5 or 6, then 4, then 3), the
// hidden words follow, and no word comes twice.
TEST_F(WordQueryTest, ASeedGivesTheSameWordsFromEitherSource) {
  const PuzzleParameters recipe = Recipe("1[3];1[4];2[5|6]", 4, 4);
  // The listed words drew no five-letter one.
  const std::vector<std::string> expected{"WINDOW", "GARDEN", "FISH", "OWL",
                                          "APPLE",  "PLANET", "TREE", "DOG"};

  PuzzleCreator::NoMainThread = true;
  Random rnd(20240611);
  Random::Shared() = Random(1);
  const Random sharedBefore = Random::Shared();
  EXPECT_EQ(DBReader::GetWordsByPuzzleParams(recipe, rnd, 0), expected);
  EXPECT_EQ(Random::Shared().NextBits(), Random(sharedBefore).NextBits());

  PuzzleCreator::NoMainThread = false;
  Random::Shared() = Random(20240611);
  Random untouched(5);
  EXPECT_EQ(DBReader::GetWordsByPuzzleParams(recipe, untouched, 0), expected);
  EXPECT_EQ(untouched.NextBits(), Random(5).NextBits());
}

TEST_F(WordQueryTest, AWorkerDrawsFromItsOwnGeneratorWhateverTheMainThreadDoes) {
  const PuzzleParameters recipe = Recipe("1[3];1[4];2[5|6]", 4, 4);
  PuzzleCreator::NoMainThread = false;
  Random::Shared() = Random(99);
  const Random before = Random::Shared();
  std::optional<std::vector<std::string>> words;
  std::thread worker([&] {
    PuzzleCreator::NoMainThread = true;
    Random rnd(20240611);
    words = DBReader::GetWordsByPuzzleParams(recipe, rnd, 0);
  });
  worker.join();
  EXPECT_THAT(*words,
              ElementsAre("WINDOW", "GARDEN", "FISH", "OWL", "APPLE", "PLANET", "TREE", "DOG"));
  EXPECT_FALSE(PuzzleCreator::NoMainThread);
  EXPECT_EQ(Random::Shared().NextBits(), Random(before).NextBits());
}

TEST_F(WordQueryTest, MissingLengthsAndShortListsPassTheirWordsOn) {
  PuzzleCreator::NoMainThread = true;
  Random rnd(3);
  // Groups from the last give the order of lengths; each 3 is drawn from its group.
  EXPECT_THAT(Collapse({WordGroup(1, {6}), WordGroup(2, {5, 4}), WordGroup(1, {3})}, rnd),
              testing::AnyOf("3:1 5:2 4:0 6:1", "3:1 5:1 4:1 6:1", "3:1 5:0 4:2 6:1"));
  // There are no words of 9 or 10 letters: those three go where there is room.
  const std::string spread = Collapse({WordGroup(3, {9, 10}), WordGroup(2, {3})}, rnd);
  EXPECT_EQ(spread, "3:4");
  // Five and six letters hold three words each, and what neither can hold is lost.
  EXPECT_EQ(Collapse({WordGroup(4, {5}), WordGroup(4, {6})}, rnd), "6:3 5:3");
  EXPECT_EQ(DBReader::GetWordsByPuzzleParams(Recipe("1[6]", 5, -1), rnd, 0)->size(), 3u);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(WordQueryTest, NoHiddenWordsMeansNoDrawsForThem) {
  PuzzleCreator::NoMainThread = true;
  for (const int hidden : {0, -1}) {
    Random rnd(11);
    const auto words = DBReader::GetWordsByPuzzleParams(Recipe("1[3];1[4]", 2, hidden), rnd, 0);
    Random twin(11);
    twin.Next(1), twin.Next(1), twin.Next(3), twin.Next(4);  // the lengths, then a word of each
    EXPECT_EQ(words->size(), 2u);
    EXPECT_EQ(rnd.NextBits(), twin.NextBits()) << hidden;
  }
}

TEST_F(WordQueryTest, ASlotThatKeepsDrawingKnownWordsIsGivenUp) {
  PuzzleCreator::NoMainThread = true;
  Random rnd(8);
  // Two seven-letter words are counted, but the second slot can only draw a repeat: after 30
  // draws it is given up.
  Random twin = rnd;
  auto words = DBReader::GetWordsByPuzzleParams(Recipe("1[7]", 2, -1), rnd, 0);
  EXPECT_THAT(*words, ElementsAre("KITCHEN"));
  EXPECT_THAT(TakeLog(), ElementsAre("Too many words?, too many collides"));
  for (int draw = 0; draw < 2 + 1 + 30; ++draw) twin.Next(2);  // lengths, then the two slots
  EXPECT_EQ(rnd.NextBits(), twin.NextBits());

  // A hidden slot keeps its last draw instead, even though it repeats a word.
  words = DBReader::GetWordsByPuzzleParams(Recipe("1[6]", 3, 1), rnd, 0);
  ASSERT_EQ(words->size(), 4u);
  EXPECT_THAT(std::vector(words->begin(), words->begin() + 3),
              testing::UnorderedElementsAre("GARDEN", "PLANET", "WINDOW"));
  EXPECT_THAT((*words)[3], testing::AnyOf("GARDEN", "PLANET", "WINDOW"));
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

TEST_F(WordQueryTest, WithoutTheLanguageOrTheDatabaseThereAreNoWords) {
  Random rnd(1);
  EXPECT_FALSE(DBReader::GetWordsByPuzzleParams(Recipe("1[3]", 3, 0, "ES"), rnd, 0));
  EXPECT_THAT(TakeLog(), ElementsAre("bbdd key ES failed"));
  // An empty distribution draws nothing.
  EXPECT_THAT(*DBReader::GetWordsByPuzzleParams(Recipe("", 3, 0), rnd, -6), IsEmpty());

  BBDDManager::BBDD = nullptr;
  EXPECT_FALSE(DBReader::GetWordsByPuzzleParams(Recipe("1[3]", 3, 0), rnd, 0));
  EXPECT_THAT(TakeLog(), ElementsAre("bbdd Instance failed"));
  BBDDManager::BBDD = std::make_shared<ScriptableBBDD>();
  EXPECT_FALSE(DBReader::GetWordsByPuzzleParams(Recipe("1[3]", 3, 0), rnd, 0));
  EXPECT_THAT(TakeLog(), ElementsAre("bbdd table failed"));
}

TEST_F(WordQueryTest, AHiddenWordIsAStoredOneLetterForLetter) {
  const struct {
    std::string text, language;
    bool hidden;
  } cases[] = {
      {"HOUSE", "EN", true}, {"house", "EN", false},   {"HOUSES", "EN", false},
      {"OWL", "EN", true},   {"SEVENTY", "EN", false}, {"CAT-", "EN", false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(DBReader::GetHidden(each.text, each.language), each.hidden) << each.text;
  }
  EXPECT_FALSE(DBReader::GetHidden("CASA", "ES"));
  EXPECT_THAT(TakeLog(), ElementsAre("bbdd key failed"));
  EXPECT_FALSE(DBReader::GetHidden("A-B", "ES"));
}

}  // namespace
}  // namespace game
