/*
 * Checks the queries on levels and phrases, and the word array with its random draws. The fixture
 * builds its tables in code but leaves the database unset; a test has to call
 * BBDDManager::Initialize before the queries know anything. Tests with random draws keep a twin
 * generator in the same state, so they can tell exactly which draws the code took and from which
 * source.
 */
#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/DBReader.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {
namespace {

using engine::Random;
using testing::ElementsAre;
using testing::IsEmpty;

/// Seven levels, on tiles 1, 1, 1, 2, 2, 3 and 3, listed out of order, and a few phrases.
class TableQueryTest : public GameTest {
 protected:
  TableQueryTest() {
    const auto levels = std::make_shared<ParamTable_BBDD>();
    levels->LevelParameters_list = {{{1, "Game", 1},
                                     {3, "Game", 1},
                                     {2, "Game", 1},
                                     {5, "Game", 2},
                                     {4, "Game", 2},
                                     {6, "Game", 3},
                                     {7, "Game", 3}}};
    const auto phrases = std::make_shared<PhrasesTable_BBDD>();
    phrases->Language = "ES";
    phrases->Words.Add(1, "¿Qué es esto?");
    phrases->Words.Add(2, "hola, Hola... ¡HOLA, amigo!");
    bbdd->Tables = {levels, phrases};
  }

  std::shared_ptr<ScriptableBBDD> bbdd = std::make_shared<ScriptableBBDD>();
};

TEST_F(TableQueryTest, BeforeTheDatabaseIsReadyNothingIsKnown) {
  EXPECT_EQ(DBReader::GetMaxLevel(), -1);
  EXPECT_EQ(DBReader::GetMaxTile(), -1);
  EXPECT_FALSE(DBReader::GetLevelsAtTile(1));
  EXPECT_EQ(NO_DBREADER::MaxPhraseID("ES"), -1);
  EXPECT_FALSE(NO_DBREADER::GetPhraseByPhraseID("ES", 1));
  EXPECT_FALSE(NO_DBREADER::GetRelativeLevelAndTile(1));
  EXPECT_FALSE(NO_DBREADER::GetLevelParameters(1));

  BBDDManager::Initialize(bbdd);
  EXPECT_EQ(DBReader::GetMaxLevel(), 7);
  EXPECT_EQ(DBReader::GetMaxTile(), 3);
}

TEST_F(TableQueryTest, LevelsAreFoundByTileAndNumber) {
  BBDDManager::Initialize(bbdd);
  EXPECT_THAT(*DBReader::GetLevelsAtTile(1), ElementsAre(1, 3, 2));
  EXPECT_THAT(*DBReader::GetLevelsAtTile(9), IsEmpty());
  EXPECT_EQ(NO_DBREADER::GetLevelParameters(5)->ParentLevel, 2);
  EXPECT_FALSE(NO_DBREADER::GetLevelParameters(8));
  // The three values are the place on the tile, the tile, and how many levels it has. The place
  // follows the level number: 3 is listed second on its tile but is third.
  EXPECT_EQ(*NO_DBREADER::GetRelativeLevelAndTile(3), (std::array{3, 1, 3}));
  EXPECT_EQ(*NO_DBREADER::GetRelativeLevelAndTile(4), (std::array{1, 2, 2}));
  EXPECT_FALSE(NO_DBREADER::GetRelativeLevelAndTile(8));

  // The other form counts five to a tile from the level before.
  const struct {
    int level;
    std::array<int, 3> place;
  } cases[] = {{1, {1, 1, 5}}, {2, {1, 1, 5}},  {6, {5, 1, 5}},
               {7, {1, 2, 5}}, {11, {5, 2, 5}}, {0, {1, 1, 5}}};
  // Not limited to the listed levels: 11 has an answer although the list ends at 7. Level 7 counts
  // as 6, which is the first place on tile 2; levels 0 and 1 are raised to the first place on tile
  // 1.
  for (const auto& each : cases) {
    EXPECT_EQ(DBReader::GetRelativeLevelAndTile(each.level), each.place) << each.level;
  }
}

TEST_F(TableQueryTest, CustomGamesTakeEveryLastLevelOnceForEachSeed) {
  BBDDManager::Initialize(bbdd);
  std::vector<int> numbers;
  // Last by number: the list itself ends with 4, 6 and 7.
  for (const LevelParameters& row : NO_DBREADER::GetLastXParameters(3)) numbers.push_back(row.ID);
  EXPECT_THAT(numbers, ElementsAre(5, 6, 7));
  EXPECT_EQ(NO_DBREADER::GetLastXParameters(50).size(), 7u);

  Random::Shared() = Random(4);
  Random twin = Random::Shared();
  int prog = 0;
  int seed = 77;
  std::vector<int> handedOut;
  for (int round = 0; round < 7; ++round) {
    // The seed stays the same until the round is used up; the seventh call brings prog back to 0
    // and draws a new seed.
    ASSERT_EQ(seed, 77);
    handedOut.push_back(NO_DBREADER::GetCustomParameters(prog, seed).ID);
  }
  EXPECT_THAT(handedOut, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
  // The order leaves the shared generator as it was, which then draws the next seed.
  EXPECT_EQ(prog, 0);
  EXPECT_EQ(seed, twin.Next(1, 999999999));
  EXPECT_EQ(Random::Shared().NextBits(), twin.NextBits());

  int replay = 0;
  for (int round = 0; round < 7; ++round) {
    // A fresh copy each time, as the last call overwrites the seed it is given.
    int same = 77;
    EXPECT_EQ(NO_DBREADER::GetCustomParameters(replay, same).ID, handedOut[round]);
  }
}

TEST_F(TableQueryTest, APhraseGivesItsWordsOnceEachInUpperCase) {
  BBDDManager::Initialize(bbdd);
  EXPECT_EQ(NO_DBREADER::MaxPhraseID("ES"), 2);
  EXPECT_EQ(NO_DBREADER::MaxPhraseID("EN"), -1);
  const auto first = NO_DBREADER::GetPhraseByPhraseID("ES", 1);
  EXPECT_EQ(first->FullPhrase, "¿Qué es esto?");
  // "es" is too short to be searched for.
  EXPECT_THAT(first->Words, ElementsAre("QUÉ", "ESTO"));
  EXPECT_THAT(NO_DBREADER::GetPhraseByPhraseID("ES", 2)->Words, ElementsAre("HOLA", "AMIGO"));
  EXPECT_FALSE(NO_DBREADER::GetPhraseByPhraseID("ES", 3));

  EXPECT_THAT(NO_DBREADER::SplitPhrase("  ¿Qué  es esto? ", false),
              ElementsAre("¿QUÉ", "ES", "ESTO?"));
  // French spaces its marks with a no-break space: the mark stays beside its word when the phrase
  // is shown, and is no part of the word to find.
  EXPECT_THAT(NO_DBREADER::SplitPhrase("Tout le monde\u202F!", false),
              ElementsAre("TOUT", "LE", "MONDE\u202F!"));
  EXPECT_THAT(NO_DBREADER::ProcessPhrase("Tout le monde\u202F! Qui vient\u00A0?"),
              ElementsAre("TOUT", "MONDE", "QUI", "VIENT"));
  // Strips the apostrophe without a gap; RemoveNonLettersChars below leaves a space there for FR,
  // but joins the parts for ES.
  EXPECT_EQ(NO_DBREADER::SpecialReplace("l'été: \"chaud\"-ish!", true), "LÉTÉ CHAUDISH");
  EXPECT_EQ(DBReader::RemoveNonLettersChars("L’été, l'_hiver… «non»-\"oui\"?", "FR"),
            "L été l hiver «non»oui");
  EXPECT_EQ(DBReader::RemoveNonLettersChars("rock'n'roll, ¡sí!", "ES"), "rocknroll sí");
}

TEST_F(TableQueryTest, AWordArrayDrawsFromTheSourceOfItsThread) {
  NO_DBREADER::BDWordArray words({"SUN", "GARDEN", "OWL", "HOUSE"});
  words.OrderByLength_Descending();
  // Words of equal length keep their order, so SUN stays before OWL.
  EXPECT_THAT(words.Array, ElementsAre("GARDEN", "HOUSE", "SUN", "OWL"));
  EXPECT_EQ(words.LongestWordLength(), 6);
  // One past the last index gives an empty string and leaves the array alone.
  EXPECT_EQ(words.RemoveAt(4), "");
  EXPECT_EQ(words.RemoveAt(1), "HOUSE");
  words.Add("TREE");
  EXPECT_THAT(words.CopyArray(), ElementsAre("GARDEN", "SUN", "OWL", "TREE"));

  // With the flag set, draws come from the generator passed in; without it, from Random::Shared(),
  // as the second half shows.
  PuzzleCreator::NoMainThread = true;
  Random rnd(9);
  Random twin = rnd;
  NO_DBREADER::BDWordArray shuffled = words;
  shuffled.RandomizeArray(rnd);
  std::vector<std::string> expected = words.Array;
  // The shuffle spelled out: place i swaps with one of the places from i on, using three draws for
  // four words. Drawing in another order would change the result that a seed gives.
  for (int i = 0; i < 3; ++i) std::swap(expected[i], expected[i + twin.Next(4 - i)]);
  EXPECT_EQ(shuffled.Array, expected);
  EXPECT_EQ(shuffled.RemoveRandomItem(rnd), expected[twin.Next(4)]);

  PuzzleCreator::NoMainThread = false;
  Random::Shared() = Random(9);
  shuffled = words;
  shuffled.RandomizeArray(rnd);
  EXPECT_EQ(shuffled.Array, expected);
  EXPECT_EQ(NO_DBREADER::BDWordArray(0).RemoveRandomItem(rnd), "");
  EXPECT_EQ(NO_DBREADER::BDWordArray(0).LongestWordLength(), 0);
}

}  // namespace
}  // namespace game
