/*
 * Turns word-search recipes into their one-line signatures and back, and checks what survives. A
 * signature holds the name, word count or word list, grid size, hidden count, directions,
 * language, seed, seconds and distribution, split by bars, with a mode letter and a question mark
 * in front when the mode is not the default. ToString writes it and FromText reads it, logging a
 * warning and going on where a piece makes no sense. TakeLog empties the log as it returns it, so
 * its place between two reads decides which messages a check sees.
 */
#include "game/GameTest.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PuzzleParametersTest : public GameTest {
 protected:
  PuzzleParametersTest() {
    // Recipes may name only the languages of the texts.
    WriteAsset("localization/Localization_Template.csv", "KEY,EN,ES,FR\n<PLAY>,Play,Jugar,Jouer\n");
    WriteAsset("localization/Localization_Child.csv", "KEY,EN,ES,FR\n<HELLO>,Hello,Hola,Salut\n");
    // The CSV files above are written first, so that they exist by the time the texts are loaded.
    Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
  }

  /// The stored fields, with the language and the seed, which are not.
  static std::string Fields(const PuzzleParameters& recipe) {
    // Without these two, a round trip that lost the language or the seed would still compare as
    // equal.
    return engine::ToJson(recipe) + recipe.Language + "/" + std::to_string(recipe.Seed);
  }
};

TEST_F(PuzzleParametersTest, TheFallbackRecipeWritesAndReadsBack) {
  const PuzzleParameters fallback = PuzzleParameters::DefaultParameters();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Default parameters Has been called!")));
  const std::string signature = fallback.ToString();
  // Five words, size 6, nothing hidden, directions 101111, English, seed 0 and 180 seconds. The
  // closing bar stands before an empty distribution.
  EXPECT_EQ(signature, "DEFAULT|5|6|0|101111|EN|0|180|");
  const PuzzleParameters read = PuzzleParameters::FromText(signature);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_THAT(engine::ToJson(read), HasSubstr(R"("mode":"")"));
  // Reading the mode of either makes it 'd'.
  EXPECT_EQ(read.Mode(), GameMode::Default);
  EXPECT_EQ(Fields(read), Fields(fallback));
  EXPECT_TRUE(read.wordDistribution.empty());
}

TEST_F(PuzzleParametersTest, ATimedRecipeWithItsOwnWords) {
  // The constructor takes size, seconds, directions, hidden, seed; the signature orders them size,
  // hidden, directions, language, seed, seconds.
  PuzzleParameters recipe("DEFAULT", 0, "ES", 5, 60, 11, -1, 1234, GameMode::Timed, {}, "");
  recipe.Words = {"CASA", "PERRO"};
  EXPECT_EQ(recipe.ToString(), "t?DEFAULT|CASA,PERRO|5|-1|11|ES|1234|60|");
  const PuzzleParameters read = PuzzleParameters::FromText(recipe.ToString());
  EXPECT_EQ(read.Mode(), GameMode::Timed);
  EXPECT_THAT(read.Words, ElementsAre("CASA", "PERRO"));
  // The word list takes the slot of the count in the signature, so the count stays 0.
  EXPECT_EQ(read.AmountOfWords, 0);
  EXPECT_EQ(Fields(read), Fields(recipe));
}

TEST_F(PuzzleParametersTest, ADistributionKeepsTheSeparatorsInsideItsBrackets) {
  PuzzleParameters recipe("B7", 8, "FR", 9, 0, 1111, 1, 5, GameMode::Default, {},
                          "0.6[5|4];0.4[3]");
  EXPECT_EQ(recipe.ToString(), "B7|8|9|1|1111|FR|5|0|0.6[5|4];0.4[3]");
  EXPECT_EQ(PuzzleParameters::FromText(recipe.ToString()).wordDistribution, "0.6[5|4];0.4[3]");
}

TEST_F(PuzzleParametersTest, ReadingIsLenient) {
  // Each case spoils one piece. A bad number becomes 0 and the pieces after it keep their places:
  // with x as the size, 11 and 60 are still read as directions and seconds.
  const struct {
    const char* signature;
    const char* warning;
    const char* fields;
  } cases[] = {
      {"B1|5|x|0|11|EN|3|60|", "Failed on Size: x",
       R"("GridSize":0,"Time_Seconds":60,"Puzzle_Diff":11,"Hidden":0,)"},
      {"B1|5|6|h|11|EN|3|60|", "Failed on Hidden: h",
       R"("GridSize":6,"Time_Seconds":60,"Puzzle_Diff":11,"Hidden":0,)"},
      {"B1|5|6|0|d|EN|3|60|", "Failed on Diff: d",
       R"("GridSize":6,"Time_Seconds":60,"Puzzle_Diff":0,"Hidden":0,)"},
      {"B1|5|6|0|11|EN|s|60|", "Failed on Seed: s",
       R"("GridSize":6,"Time_Seconds":60,"Puzzle_Diff":11,"Hidden":0,)"},
      {"B1|5|6|0|11|XX|3|60|", "LanguageXX is not present on Localization, defaulting to EN",
       R"("GridSize":6,"Time_Seconds":60,"Puzzle_Diff":11,"Hidden":0,)"},
      {"?B1|5|6|0|11|EN|3|60|", "Failed when identifiying GameMode",
       R"("GridSize":6,"Time_Seconds":60,"Puzzle_Diff":11,"Hidden":0,)"},
  };
  for (const auto& c : cases) {
    const PuzzleParameters read = PuzzleParameters::FromText(c.signature);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(c.warning))) << c.signature;
    EXPECT_THAT(engine::ToJson(read), HasSubstr(c.fields)) << c.signature;
    EXPECT_EQ(read.Language, "EN") << c.signature;
  }
  // An empty piece is dropped, and the later ones move up.
  const PuzzleParameters shifted = PuzzleParameters::FromText("B1|5||0|11|EN|3|60|");
  // With the size gone, 0 is read as the size, 11 as hidden, EN as the directions (0 after the
  // warning), 3 as the language (EN after the warning) and 60 as the seed. Nothing is left for the
  // time, which stays 0.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Failed on Diff: EN"), HasSubstr("Language3")));
  EXPECT_EQ(shifted.ToString(), "B1|5|0|11|0|EN|60|0|");
  const PuzzleParameters words =
      PuzzleParameters::FromText("x?B|SOL,,MAR| 7 |+2|1|ES|-4|30|?ignored");
  // Between commas an empty word is kept, unlike an empty piece between bars.
  EXPECT_THAT(words.Words, ElementsAre("SOL", "", "MAR"));
  EXPECT_EQ(static_cast<char>(words.Mode()), 'x');
  EXPECT_EQ(words.GridSize, 7);
  EXPECT_EQ(words.Hidden, 2);
  EXPECT_EQ(words.Seed, -4);
  EXPECT_EQ(words.ToString(), "x?B|SOL,,MAR|7|2|1|ES|-4|30|");
  // An empty text gives zeros and an empty language, which does not fall back to EN.
  const PuzzleParameters empty = PuzzleParameters::FromText("");
  EXPECT_EQ(empty.ToString(), "|0|0|0|0||0|0|");
}

TEST_F(PuzzleParametersTest, AFreshSeedComesFromTheSourceOfTheThread) {
  // The flag is static and other fixtures change it, so the test sets the value it relies on.
  PuzzleCreator::NoMainThread = false;
  engine::Random::Shared() = engine::Random(0);
  PuzzleParameters recipe;
  recipe.SetSeed();
  // A second generator with the same seed predicts the first draw of the shared one.
  EXPECT_EQ(recipe.Seed, engine::Random(0).Next(0, 99999999));
  // An explicit 0 is a seed like any other and does not ask for a random one.
  recipe.SetSeed(0);
  EXPECT_EQ(recipe.Seed, 0);
}

TEST_F(PuzzleParametersTest, ARecipeByBlockTakesTheBlocksShapeAndItsOwnSeed) {
  const PuzzleParameters recipe("NO_SUCH_BLOCK", "ES", 42);
  EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("Default parameters Has been called!")));
  EXPECT_EQ(recipe.Block_Name, "NO_SUCH_BLOCK");
  EXPECT_EQ(recipe.Language, "ES");
  EXPECT_EQ(recipe.Seed, 42);
  // Size and directions are those of the fallback recipe, since the block is unknown; name,
  // language and seed come from the arguments.
  EXPECT_EQ(recipe.GridSize, 6);
  EXPECT_EQ(recipe.Puzzle_Diff, 101111);
  EXPECT_TRUE(recipe.Words.empty());
}

}  // namespace
}  // namespace game
