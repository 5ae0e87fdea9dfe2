/*
 * Checks how a PuzzleCreator arrives at its Candidate and when it gives up. With NoMainThread off
 * it seeds the shared generator from the recipe, makes ten candidates of up to twenty tries each,
 * and keeps the one with the most placed words, then the most crossings. With it on, the result
 * equals the first build from the recipe's seed. Several tests replay these draws by hand through
 * Build, so they depend on the exact number and order of builds. The rest cover faults, seed zero,
 * hidden words and the module's start.
 */
#include <thread>

#include "game/GameTest.h"
#include "game/puzzle/WordSearch/GridChecks.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "puzzle/WordSearch/WordSearchInitializer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_grids::Build;
using testing_grids::ExpectSound;
using testing_grids::Recipe;

constexpr int kAllDirections = 11111111;

const std::vector<std::string> kWords{"CASA", "PERRO", "ÁRBOL", "SOL",  "CAMIÓN",
                                      "AGUA", "LUNA",  "MESA",  "NIÑO", "FLOR"};

class PuzzleCreatorTest : public GameTest {};

TEST_F(PuzzleCreatorTest, OwnWordsOffTheMainThreadGiveTheGridOfTheFirstTry) {
  PuzzleCreator::NoMainThread = true;
  const PuzzleParameters recipe = Recipe(kWords, kAllDirections, 0, 4321, 2);
  const PuzzleCreator creator(recipe);
  ASSERT_FALSE(creator.Faulted);
  // All ten words fit at once, so no second try was needed.
  EXPECT_EQ(creator.Candidate.CreatorIterations, 1);
  EXPECT_EQ(*creator.Candidate.Grid(), *Build(recipe).Grid());
  EXPECT_EQ(creator.Candidate.Seed(), 4321);
  ExpectSound(creator.Candidate);
}

TEST_F(PuzzleCreatorTest, OnTheMainThreadTheSharedGeneratorIsSeededFirst) {
  PuzzleCreator::NoMainThread = false;
  const PuzzleParameters recipe = Recipe(kWords, kAllDirections, 0, 99, 1);
  // The two creators start from different generator states. Equal results show that the recipe's
  // seed replaces whatever the shared generator held.
  engine::Random::Shared() = engine::Random(1);
  const PuzzleCreator first(recipe);
  engine::Random::Shared() = engine::Random(2);
  const PuzzleCreator second(recipe);
  EXPECT_EQ(*first.Candidate.Grid(), *second.Candidate.Grid());
  EXPECT_EQ(engine::ToJson(first.Candidate), engine::ToJson(second.Candidate));
  ExpectSound(first.Candidate);
}

TEST_F(PuzzleCreatorTest, TheCandidateHasTheMostWordsAndThenTheMostCrossings) {
  PuzzleCreator::NoMainThread = false;
  // Each candidate draws on from where the last left the shared generator, so they differ.
  const PuzzleParameters recipe = Recipe(kWords, kAllDirections, 0, 7);
  const PuzzleCreator creator(recipe);
  // Seeding with the recipe's own 7 puts the generator where the creator starts, and ten builds in
  // a row then repeat its candidates.
  engine::Random::Shared() = engine::Random(7);
  std::vector<FixedPuzzle> built;
  for (int i = 0; i < 10; ++i) built.push_back(Build(recipe));
  // A stable sort leaves the earliest of several equal candidates in front, which is the one the
  // creator must keep.
  std::ranges::stable_sort(built, std::greater{}, &FixedPuzzle::Cruces_totales);
  EXPECT_EQ(engine::ToJson(creator.Candidate), engine::ToJson(built.front()));
  // Guards the test itself: if all candidates had the same number of crossings, the comparison
  // above would prove nothing about the choice.
  EXPECT_GT(built.front().Cruces_totales, built.back().Cruces_totales);
}

TEST_F(PuzzleCreatorTest, AGridThatNeverFillsIsTriedTwentyTimes) {
  PuzzleCreator::NoMainThread = false;
  // The fourteen-letter word exceeds the automatic size limit of 12, so no try can fill the grid.
  const PuzzleParameters recipe = Recipe({"SOL", "ABCDEFGHIJKLMN", "MAR", "LUNA"}, 1111, 0, 12);
  const PuzzleCreator creator(recipe);
  EXPECT_FALSE(creator.Faulted);
  EXPECT_EQ(creator.Candidate.CreatorIterations, 20);
  // The same draws by hand: ten candidates of twenty tries, all from the shared generator.
  engine::Random::Shared() = engine::Random(12);
  std::vector<FixedPuzzle> lasts;
  for (int candidate = 0; candidate < 10; ++candidate) {
    // These nineteen grids are thrown away, but building them moves the shared generator on. The
    // candidate is the twentieth try, not the best of the twenty.
    for (int attempt = 1; attempt < 20; ++attempt) Build(recipe);
    lasts.push_back(Build(recipe));
  }
  // The lesser key is sorted first. The stable sort by placed words that follows keeps this order
  // among equals, so crossings only break ties.
  std::ranges::stable_sort(lasts, std::greater{}, &FixedPuzzle::Cruces_totales);
  std::ranges::stable_sort(lasts, std::greater{}, &FixedPuzzle::AmountOfOkWords);
  EXPECT_EQ(engine::ToJson(creator.Candidate), engine::ToJson(lasts.front()));
  EXPECT_GT(lasts.front().AmountOfOkWords(), lasts.back().AmountOfOkWords());
}

TEST_F(PuzzleCreatorTest, WithoutAListedWordPlacedTheCreatorIsFaulted) {
  PuzzleCreator::NoMainThread = true;
  // Hidden words are counted from the end of the list and do not save a creator. In the second
  // case SOL is the hidden one and the only listed word cannot fit, so it is faulted; in the third
  // SOL is listed, and losing the hidden word is no fault.
  const struct {
    std::vector<std::string> words;
    int hidden;
    bool faulted;
  } cases[] = {
      {{"ABCDEFGHIJKLMN"}, 0, true},
      {{"ABCDEFGHIJKLMN", "SOL"}, 1, true},
      {{"SOL", "ABCDEFGHIJKLMN"}, 1, false},
      {{"SOL", "MAR", "ABCDEFGHIJKLMN"}, 1, false},
  };
  for (const auto& c : cases) {
    const PuzzleCreator creator(Recipe(c.words, 11, 0, 5, c.hidden));
    EXPECT_EQ(creator.Faulted, c.faulted) << c.words.size() << " " << c.hidden;
  }
}

TEST_F(PuzzleCreatorTest, AQueryThatAnswersNothingFaultsTheCreator) {
  PuzzleCreator::NoMainThread = false;
  // Without words of its own the recipe makes the creator query the dictionary, here for six words
  // in a language that gives no answer.
  PuzzleParameters recipe = Recipe({}, 1111, 0, 5);
  recipe.AmountOfWords = 6;
  recipe.SetLanguage("ZZ");
  const PuzzleCreator creator(recipe);
  EXPECT_TRUE(creator.Faulted);
  EXPECT_THAT(TakeLog(), testing::Not(IsEmpty()));
}

TEST_F(PuzzleCreatorTest, ARecipeBeyondAllReasonOrWithAnEmptyWordIsFaultedWithoutBeingBuilt) {
  PuzzleCreator::NoMainThread = false;
  // The dictionary is there so that an ordinary query would succeed, and the faults below come
  // from the amounts and not from missing words.
  const auto english = std::make_shared<DicTable_BBDD>();
  english->Language = "EN";
  english->Words.Add(3, {{"CAT", "DOG", "SUN", "OWL"}});
  english->Words.Add(4, {{"TREE", "BIRD", "FISH"}});
  const auto database = std::make_shared<ScriptableBBDD>();
  database->Tables = {english};
  BBDDManager::Initialize(database);
  const auto fromDatabase = [](int amount, int hidden) {
    PuzzleParameters recipe = Recipe({}, 11, 0, 5, hidden);
    recipe.AmountOfWords = amount;
    recipe.wordDistribution = "0.5[3];0.5[4]";
    return recipe;
  };
  // Laying out a grid this wide, or drawing this many words one by one, never ends.
  // An empty word would stay in the list for ever, and the level could not be won.
  const PuzzleParameters absurd[] = {Recipe({"SOL", "MAR"}, 11, 1'000'000'000, 5),
                                     fromDatabase(2'000'000'000, 0), fromDatabase(4, 2'000'000'000),
                                     Recipe({"SOL", "", "MAR"}, 11, 0, 5)};
  for (const PuzzleParameters& recipe : absurd) {
    const PuzzleCreator creator(recipe);
    EXPECT_TRUE(creator.Faulted) << recipe.ToString();
    EXPECT_THAT(TakeLog(), testing::SizeIs(1)) << recipe.ToString();
  }
  // The largest that are still built.
  EXPECT_FALSE(PuzzleCreator(Recipe({"SOL", "MAR"}, 11, 30, 5)).Faulted);
  // The dictionary holds only seven words, yet asking for 200 is no fault.
  EXPECT_FALSE(PuzzleCreator(fromDatabase(200, 0)).Faulted);
  // The database is global state, so it is removed before other tests run.
  BBDDManager::BBDD = nullptr;
}

TEST_F(PuzzleCreatorTest, ARecipeWithoutDirectionsThrows) {
  // A missing direction is not turned into Faulted: the exception leaves the constructor, and
  // callers have to catch it.
  EXPECT_THROW(PuzzleCreator(Recipe({"SOL"}, 0, 0, 5)), std::invalid_argument);
}

TEST_F(PuzzleCreatorTest, SeedZeroDrawsAFreshSeedFromTheSourceOfTheThread) {
  PuzzleCreator::NoMainThread = false;
  const PuzzleCreator onMain(Recipe({"SOL", "MAR"}, 11, 0, 0));
  // The candidate reports the seed that was drawn, not the recipe's 0. Here it is the first draw
  // of a generator seeded with 0.
  EXPECT_EQ(onMain.Candidate.Seed(), engine::Random(0).Next(0, 99999999));
  PuzzleCreator::NoMainThread = true;
  const PuzzleCreator first(Recipe({"SOL", "MAR"}, 11, 0, 0));
  const PuzzleCreator second(Recipe({"SOL", "MAR"}, 11, 0, 0));
  // With own generators two recipes with seed 0 get different seeds, so only the candidate's
  // Seed() can bring such a grid back, as the next check does.
  EXPECT_NE(first.Candidate.Seed(), second.Candidate.Seed());
  EXPECT_EQ(*first.Candidate.Grid(),
            *Build(Recipe({"SOL", "MAR"}, 11, 0, first.Candidate.Seed())).Grid());
}

TEST_F(PuzzleCreatorTest, TheSwitchBelongsToEachThread) {
  PuzzleCreator::NoMainThread = false;
  // Starts as true, so a false afterwards can only have been written by the worker.
  bool seenByWorker = true;
  std::thread worker([&] {
    seenByWorker = PuzzleCreator::NoMainThread;
    // Changes the worker's own copy only; the last check confirms that the main thread's value is
    // untouched.
    PuzzleCreator::NoMainThread = true;
    const PuzzleCreator creator(Recipe(kWords, kAllDirections, 0, 3));
    EXPECT_FALSE(creator.Faulted);
  });
  // The worker writes seenByWorker, so it must have ended before the value is read.
  worker.join();
  EXPECT_FALSE(seenByWorker);
  EXPECT_FALSE(PuzzleCreator::NoMainThread);
}

TEST_F(PuzzleCreatorTest, TheLastWordsAreHidden) {
  const auto hiddenOf = [](int hidden) {
    std::vector<bool> flags;
    const auto array = PuzzleCreator::Get_WordsByList({"A", "B", "C", "D", "E"}, hidden);
    for (const auto& word : array.Array()) flags.push_back(word.isHidden);
    return flags;
  };
  EXPECT_THAT(hiddenOf(2), ElementsAre(false, false, false, true, true));
  EXPECT_THAT(hiddenOf(0), testing::Each(false));
  // A negative count hides nothing, just like 0.
  EXPECT_THAT(hiddenOf(-1), testing::Each(false));
  // The first three words and the last two are sorted separately, so hidden words stay at the end.
  // Accented letters sort with their plain ones: by bytes, ÁRBOL would come after PERRO.
  EXPECT_THAT(PuzzleCreator::sort_WordsByHidden({"PERRO", "ÁRBOL", "CASA", "ZOO", "ÉL"}, 2),
              ElementsAre("ÁRBOL", "CASA", "PERRO", "ÉL", "ZOO"));
  EXPECT_EQ(PuzzleCreator::Get_WordsDebug().Array().size(), 4u);
}

TEST_F(PuzzleCreatorTest, TheModuleLoadsItsSettingsAndIsReady) {
  StartModules<WordSearchInitializer>();
  EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
  EXPECT_NE(WordSearch_Config::Config, nullptr);
}

TEST_F(PuzzleCreatorTest, TheModuleIsReadyWithoutItsSettings) {
  // The file now holds settings of another type, so it cannot load as WordSearch_Config. Startup
  // still finishes with one message, and code that reads Config must allow for null.
  WriteAsset("settings/WordSearch_Config.json", R"({"$type": "ZelkorControllerSettings"})");
  StartModules<WordSearchInitializer>();
  EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
  EXPECT_EQ(WordSearch_Config::Config, nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Cannot load \"WordSearch_Config\"")));
}

}  // namespace
}  // namespace game
