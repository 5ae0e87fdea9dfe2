#include <gmock/gmock.h>

#include <algorithm>

#include "game/gameplay/WordList/WordListFixture.h"
#include "gameplay/WordList/HintsManager_LayoutAlgorythm.h"

namespace game {
namespace {

using Solver = HintsManager_LayoutAlgorythm;

class LayoutAlgorythmTest : public WordListFixture {
 protected:
  struct Rows {
    std::vector<std::string> words = {};
    float width = 4000;
    float height = 4000;
    bool alphabetical = true;
    std::string phrase = {};
    float minScale = 0.8f;
    float maxScale = 1.2f;
    int minLines = 1;
    bool flip = false;
  };

  void LayOutRows(const Rows& rows) {
    Solver::DoHorizontalLayout(
        WordsOf(rows.words), rows.width, rows.height, [this] { ++finished; }, Content(),
        [this] { ReleaseAll(); }, [this] { return Spawn(); }, rows.alphabetical, rows.phrase,
        rows.minScale, rows.maxScale, rows.minLines, std::nullopt, rows.flip);
  }

  /// The laid-out block, scaled, lies within the box.
  void ExpectWithin(float width, float height) {
    const float scale = Content().transform.scale.x;
    EXPECT_LE(scale * Content().transform.Width(), width * 1.0001f);
    EXPECT_LE(scale * Content().transform.Height(), height * 1.0001f);
  }

  float Scale() { return Content().transform.scale.x; }

  int finished = 0;
};

TEST_F(LayoutAlgorythmTest, RowsReadInOrderAndKeepEveryWord) {
  const struct {
    const char* name;
    Rows rows;
    const char* reading;
    float scale;
  } kCases[] = {
      // Fills a row up to the box, then evens the rows out.
      {"plain", {.words = {"CAT", "EMU", "DOG", "ANT"}, .width = 1000}, "ANT CAT | DOG EMU", 1.2f},
      // A word wider than the box stays alone in its row, and those after it still appear.
      {"one too wide",
       {.words = {"CAT", "DOG", "HIPPOPOTAMUS", "EMU"}, .width = 1000},
       "CAT DOG EMU | HIPPOPOTAMUS",
       1000.f / 1200},
      // Evening the rows out never empties one: no gap opens in the list.
      {"too wide in the middle",
       {.words = {"ZEBRA", "HIPPOPOTAMUSES", "ANT"}, .width = 1000},
       "ANT | HIPPOPOTAMUSES | ZEBRA",
       1000.f / 1400},
      {"long word before the last row",
       {.words = {"ANT", "BEE", "COW", "EAGLE", "PARAKEETS", "RAVEN"},
        .width = 1232,
        .height = 482,
        .minLines = 2},
       "ANT BEE | COW EAGLE | PARAKEETS | RAVEN",
       1.2f},
      // Entries handed on to the next row lead it, in reading order.
      {"handed on",
       {.words = {"JJ", "II", "HH", "GG", "FF", "EE", "DD", "CC", "BB", "AA"},
        .width = 1000,
        .minLines = 3},
       "AA BB CC DD EE | FF GG | HH II JJ",
       1},
      // Column-wise order deals the sorted words out to the rows.
      {"column-wise",
       {.words = {"FOX", "EMU", "DOG", "CAT", "BEE", "ANT"}, .flip = true},
       "ANT CAT EMU | BEE DOG FOX",
       1.2f},
  };
  for (const auto& [name, rows, reading, scale] : kCases) {
    SCOPED_TRACE(name);
    finished = 0;
    ReleaseAll();
    LayOutRows(rows);
    EXPECT_EQ(Reading(), reading);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(Scale(), scale, 1e-4);
  }
}

TEST_F(LayoutAlgorythmTest, CrampedBoxesStillShowEveryWordScaledToFit) {
  const std::vector<std::string> many = {"ELEPHANT", "GIRAFFE", "LION",   "ZEBRA", "TIGER",
                                         "MONKEY",   "PARROT",  "SNAKE",  "HORSE", "DONKEY",
                                         "RABBIT",   "MOUSE",   "BEAVER", "OTTER"};
  const struct {
    const char* name;
    Rows rows;
  } kCases[] = {
      {"short box", {.words = many, .width = 3000, .height = 300}},
      {"narrow box", {.words = many, .width = 700, .height = 3000}},
      {"tiny box", {.words = many, .width = 200, .height = 100}},
      // The hidden-words panel's settings: column-wise, growing the row count while it searches.
      {"column-wise, tiny",
       {.words = many, .width = 300, .height = 200, .maxScale = 1.5f, .flip = true}},
      // Its last pass runs with another row count than the pass it repeats, and overflows.
      {"column-wise, short",
       {.words = {"PARROT", "SNAKE"}, .width = 2500, .height = 50, .maxScale = 1.5f, .flip = true}},
      {"shuffled", {.words = many, .width = 900, .height = 400, .alphabetical = false}},
      {"phrase",
       {.width = 900,
        .height = 200,
        .alphabetical = false,
        .phrase = "ONE TWO THREE FOUR FIVE SIX SEVEN",
        .maxScale = 2.5f,
        .minLines = 0}},
  };
  for (const auto& [name, rows] : kCases) {
    SCOPED_TRACE(name);
    finished = 0;
    ReleaseAll();
    LayOutRows(rows);
    EXPECT_EQ(finished, 1);
    // Shuffling reorders what is shown, not the lines' lists.
    const std::string reading = Reading(rows.alphabetical || !rows.phrase.empty());
    const std::vector<std::string> expected =
        rows.phrase.empty() ? rows.words : std::vector<std::string>{"ONE",  "TWO", "THREE", "FOUR",
                                                                    "FIVE", "SIX", "SEVEN"};
    for (const auto& word : expected) {
      EXPECT_THAT(reading, testing::HasSubstr(word));
    }
    std::size_t entries = 0;
    for (const UIColumn* line : lines_) {
      if (line->Owner().IsActive()) entries += static_cast<std::size_t>(line->AmountOfWords());
    }
    EXPECT_EQ(entries, expected.size()) << reading;
    ExpectWithin(rows.width, rows.height);
  }
}

TEST_F(LayoutAlgorythmTest, NothingToPlaceStillFinishes) {
  LayOutRows({});
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Scale(), 1.2f);

  // A phrase without puzzle words that needs a second pass: its budget once divided by zero.
  ReleaseAll();
  LayOutRows({.height = 50,
              .alphabetical = false,
              .phrase = "HELLO WORLD",
              .maxScale = 2.5f,
              .minLines = 0});
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(Reading(), testing::AllOf(testing::HasSubstr("HELLO"), testing::HasSubstr("WORLD")));

  // Without a way to make lines nothing happens.
  Solver::DoHorizontalLayout(
      WordsOf({"CAT"}), 100, 100, [this] { ++finished; }, Content(), {}, {}, true, "", 0.8f, 1.2f,
      1);
  EXPECT_EQ(finished, 2);
}

TEST_F(LayoutAlgorythmTest, PhraseEntriesShowThePhraseAndUnderlineItsPuzzleWords) {
  Solver::DoHorizontalLayout(
      WordsOf({"HELLO", "WORLD"}), 4000, 4000, {}, Content(), [this] { ReleaseAll(); },
      [this] { return Spawn(); }, false, "Hello, big world!", 0.8f, 2.5f, 0);
  EXPECT_EQ(Reading(), "HELLO, BIG WORLD!");
  std::vector<std::pair<std::string, bool>> entries;
  for (const UIWord* entry : *lines_.front()->UsedWords) {
    entries.emplace_back(entry->myWord->value, entry->isDummy);
  }
  EXPECT_THAT(entries,
              testing::ElementsAre(testing::Pair("HELLO", false), testing::Pair("BIG", true),
                                   testing::Pair("WORLD", false)));
}

TEST_F(LayoutAlgorythmTest, ColumnsFillDownwardsAndBalanceWhenAsked) {
  UseColumns();
  const struct {
    const char* name;
    std::vector<std::string> words;
    float height;
    bool balance;
    const char* reading;
  } kCases[] = {
      {"fill", {"A", "B", "C", "D", "E", "F", "G"}, 300, false, "A B C | D E F | G"},
      {"balanced", {"A", "B", "C", "D", "E", "F", "G"}, 300, true, "A B C | D E | F G"},
      // An entry taller than the box stays alone in its column.
      {"too tall", {"A", "B", "C"}, 50, false, "A | B | C"},
  };
  for (const auto& [name, words, height, balance, reading] : kCases) {
    SCOPED_TRACE(name);
    ReleaseAll();
    finished = 0;
    Solver::DoVerticalLayout(
        WordsOf(words), 4000, height, [this] { ++finished; }, Content(), [this] { ReleaseAll(); },
        [this] { return Spawn(); }, true, "", 0.8f, 2.5f, 0, balance);
    EXPECT_EQ(Reading(), reading);
    EXPECT_EQ(finished, 1);
    ExpectWithin(4000, height);
  }
}

TEST_F(LayoutAlgorythmTest, FixedCountRowsTakeTheCountThatScalesBest) {
  const std::vector<std::string> eight = {"AB", "CD", "EF", "GH", "IJ", "KL", "MN", "OP"};
  const struct {
    std::vector<std::string> words;
    float height;
    const char* reading;
    float scale;
  } kCases[] = {
      {{"AB", "CD", "EF"}, 4000, "AB | CD | EF", 10},
      {{"AB", "CD", "EF", "GH"}, 4000, "AB EF | CD GH", 10},
      // Four rows make a square block, which a square box scales best.
      {eight, 4000, "AB IJ | CD KL | EF MN | GH OP", 10},
      // A short box: three rows scale better than four.
      {eight, 300, "AB GH MN | CD IJ OP | EF KL", 1},
  };
  for (const auto& [words, height, reading, scale] : kCases) {
    SCOPED_TRACE(reading);
    ReleaseAll();
    Solver::DoHorizontalLayout_WS(
        WordsOf(words), 4000, height, {}, Content(), [this] { ReleaseAll(); },
        [this] { return Spawn(); }, "", 10);
    EXPECT_EQ(Reading(), reading);
    EXPECT_NEAR(Scale(), scale, 1e-4);
  }
}

TEST(CheckWordValueTest, IgnoresAccentsCaseAndPhrasePunctuation) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } kCases[] = {
      {"GATO", "GATO", true},
      {"CAFÉ", "CAFE", true},
      {"HOLA,", "HOLA", true},
      {"¡ÁRBOL!", "ARBOL", true},
      {"\"PERO\"", "PERO", true},
      {"GATO", "GATOS", false},
      {"GATO", "PATO", false},
      {"MONDE\u202F!", "MONDE", true},
      {"GÂTEAU\u00A0?", "GÂTEAU", true},
  };
  for (const auto& [a, b, same] : kCases) {
    EXPECT_EQ(HintsManager_LayoutAlgorythm::checkWordValue(a, b), same) << a << " / " << b;
  }
}

}  // namespace
}  // namespace game
