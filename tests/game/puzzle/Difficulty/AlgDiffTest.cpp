/*
 * Checks how a level and a language are turned into a difficulty block, how a block's name is
 * turned into puzzle parameters, and how bracketed setting texts are split. The difficulty tests
 * put a model parsed from JSON into the remote settings and then call the static lookups, which
 * read it from there. Where nothing matches, the lookups answer with built-in defaults, and these
 * are checked as well. Seeds come from the shared random generator, so its state matters to the
 * seed test.
 */
#include "engine/base/Random.h"
#include "engine/records/Record.h"
#include "game/GameTest.h"
#include "puzzle/Difficulty/AlgDiff.h"
#include "puzzle/Difficulty/AlgDiffUtils.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class AlgDiffTest : public GameTest {
 protected:
  // Replaces the whole model, so a section the JSON leaves out does not linger from an earlier
  // call.
  static void Apply(std::string_view json) {
    RemoteConfigManager::Profile_RCSettings().RC_DifficultySettings =
        std::make_shared<DiffData>(engine::FromJson<DiffData>(json));
  }

  // Joins name, level and language into one text, such as "B02@5/EN", so that one comparison
  // covers all three.
  static std::string BlockOf(int level, const std::string& lang) {
    const DiffBlock block = AlgDiff::GetLevelDiff(level, lang);
    return block.Block_Name + "@" + std::to_string(block.Level) + "/" + block.Language;
  }
};

TEST_F(AlgDiffTest, ALevelClimbsTheLadderAsItIsWritten) {
  // The blocks carry no language of their own, yet the results do: it is that of their ladder. The
  // second "EN" ladder must stay unused, otherwise level 1 would give X.
  Apply(R"({"LangSets": [
    {"Language": "EN", "Blocks": [{"Block_Name": "B01", "Level": 1}, {"Block_Name": "B02", "Level": 5},
                                  {"Block_Name": "B03", "Level": 12}]},
    {"Language": "ES", "Blocks": [{"Block_Name": "B03", "Level": 12}, {"Block_Name": "B01", "Level": 1},
                                  {"Block_Name": "B02", "Level": 5}]},
    {"Language": "FR", "Blocks": [{"Block_Name": "C01", "Level": 3}]},
    {"Language": "EN", "Blocks": [{"Block_Name": "X", "Level": 1}]}]})");
  // A level gets the highest rung it has reached: 4 is short of B02's 5 and stays on B01, while 5
  // moves up. A level below the first rung still gets that rung, as 0 does in EN and 1 in FR.
  const struct {
    int level;
    const char* lang;
    const char* block;
  } cases[] = {
      {1, "EN", "B01@1/EN"},
      {4, "EN", "B01@1/EN"},
      {5, "EN", "B02@5/EN"},
      {11, "EN", "B02@5/EN"},
      {500, "EN", "B03@12/EN"},
      {0, "EN", "B01@1/EN"},
      // Unsorted, the first rung is kept unless a later one is higher and reached.
      {7, "ES", "B03@12/ES"},
      {1, "FR", "C01@3/FR"},
      {40, "FR", "C01@3/FR"},
      // Without a ladder of its own and without "UN", the default block.
      {7, "PT", "B01@5/UN"},
  };
  for (const auto& [level, lang, block] : cases) {
    EXPECT_EQ(BlockOf(level, lang), block) << level << " " << lang;
  }
}

TEST_F(AlgDiffTest, ALanguageWithoutALadderClimbsThatOfAll) {
  Apply(R"({"LangSets": [
    {"Language": "EN", "Blocks": []},
    {"Language": "UN", "Blocks": [{"Block_Name": "U1", "Level": 1}, {"Block_Name": "U2", "Level": 9}]}]})");
  // PT has no ladder, so "UN" serves it, and 10 is past U2's 9. An empty language is treated the
  // same way.
  EXPECT_EQ(BlockOf(10, "PT"), "U2@9/UN");
  EXPECT_EQ(BlockOf(2, ""), "U1@1/UN");
  // An empty ladder is not replaced by that of all.
  EXPECT_EQ(BlockOf(10, "EN"), "B01@5/UN");
}

TEST_F(AlgDiffTest, WithoutAModelEveryLevelGetsTheDefaultBlock) {
  // Nothing has been applied here. The default block is the same for both levels, although its own
  // level is 5.
  EXPECT_EQ(BlockOf(1, "EN"), "B01@5/UN");
  EXPECT_EQ(BlockOf(100, "UN"), "B01@5/UN");
}

TEST_F(AlgDiffTest, ARecipeIsACopyInTheLanguageAskedForWithASeed) {
  // Two recipes share a name, and the first one found is used: 6 words, not 99.
  Apply(R"({"PuzzleParams": [
    {"Block_Name": "B02", "AmountOfWords": 6, "GridSize": 7, "Time_Seconds": 240, "Puzzle_Diff": 111111,
     "Hidden": 1, "mode": "t", "wordDistribution": "0.5[5|4];0.5[3]"},
    {"Block_Name": "B02", "AmountOfWords": 99}]})");
  engine::Random::Shared() = engine::Random(7);
  // A twin of the shared generator with the same seed, used to foretell what the code under test
  // will draw.
  engine::Random expected(7);

  const PuzzleParameters fresh = AlgDiff::GetPuzzleParametersByName("B02", "DE");
  EXPECT_EQ(fresh.AmountOfWords, 6);
  EXPECT_EQ(fresh.GridSize, 7);
  EXPECT_EQ(fresh.Time_Seconds, 240);
  EXPECT_EQ(fresh.Puzzle_Diff, 111111);
  EXPECT_EQ(fresh.Hidden, 1);
  EXPECT_EQ(fresh.Mode(), GameMode::Timed);
  EXPECT_EQ(fresh.wordDistribution, "0.5[5|4];0.5[3]");
  EXPECT_EQ(fresh.Language, "DE");
  // Exactly one draw from this range, so the twin's first number is the seed.
  EXPECT_EQ(fresh.Seed, expected.Next(0, 99999999));

  // A given seed wins, but a fresh one is drawn all the same.
  const PuzzleParameters seeded = AlgDiff::GetPuzzleParametersByName("B02", "", 1234);
  // Moves the twin on by the draw made for the seeded recipe. The comparison of the next bits then
  // holds only if both generators have drawn equally often.
  expected.Next(0, 99999999);
  EXPECT_EQ(seeded.Seed, 1234);
  EXPECT_EQ(seeded.Language, "");
  EXPECT_EQ(engine::Random::Shared().NextBits(), expected.NextBits());
}

TEST_F(AlgDiffTest, AnUnknownBlockGetsTheDefaultRecipeAsItIs) {
  Apply(R"({"PuzzleParams": [{"Block_Name": "B01", "AmountOfWords": 4}]})");
  // Neither the language nor the seed asked for is put into the default recipe: it stays "EN", and
  // its seed is not 55.
  const PuzzleParameters recipe = AlgDiff::GetPuzzleParametersByName("B09", "RU", 55);
  EXPECT_EQ(recipe.Block_Name, "DEFAULT");
  EXPECT_EQ(recipe.Language, "EN");
  EXPECT_EQ(recipe.GridSize, 6);
  EXPECT_EQ(recipe.AmountOfWords, 5);
  EXPECT_EQ(recipe.Time_Seconds, 180);
  EXPECT_NE(recipe.Seed, 55);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("PuzzleParameters not found: B09"),
                                     HasSubstr("Default parameters Has been called!")));
}

TEST(AlgDiffUtilsTest, SplitsOutsideTheBrackets) {
  // Fixes the brackets and the separator, leaving the two flags: the first drops empty pieces, the
  // second keeps the outer brackets on a piece.
  const auto split = [](std::string_view text, bool avoidEmpty, bool keep) {
    return AlgDiffUtils::Deserialize_Explode(text, '[', ']', '|', avoidEmpty, keep);
  };
  EXPECT_THAT(split("a|[b|c]|d", false, false), ElementsAre("a", "b|c", "d"));
  EXPECT_THAT(split("a|[b|c]|d", false, true), ElementsAre("a", "[b|c]", "d"));
  // Only the outermost pair is taken off; the inner pair stays and its separator does not split.
  EXPECT_THAT(split("[x[y|z]w]|v", false, false), ElementsAre("x[y|z]w", "v"));
  // Three separators make four pieces, three of them empty.
  EXPECT_THAT(split("||a|", false, false), ElementsAre("", "", "a", ""));
  EXPECT_THAT(split("||a|", true, false), ElementsAre("a"));
  // Empty text is one empty piece, which goes too when empty pieces are dropped.
  EXPECT_THAT(split("", false, false), ElementsAre(""));
  EXPECT_THAT(split("", true, false), ElementsAre());
  // A stray closing bracket makes the depth negative, where splitting goes on.
  EXPECT_THAT(split("a]|b", false, false), ElementsAre("a]", "b"));
  // With round brackets and commas the comma inside (7,1) is protected, so there are three pieces
  // and not four.
  EXPECT_THAT(AlgDiffUtils::Deserialize_Explode("8,(7,1),100", '(', ')', ',', true, false),
              ElementsAreArray({"8", "7,1", "100"}));
}

}  // namespace
}  // namespace game
