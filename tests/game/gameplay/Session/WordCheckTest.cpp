/*
 * Checks how a session judges the letters a player draws over and what it then changes. The
 * fixture fills a fixed grid, lists four words on it and turns a pair of cells into a selection by
 * reading the letters between them. That selection goes either to the check, which gives a verdict
 * and leaves the session alone, or to WordSelected, which stores the word, reorders the list and
 * sends events. The fixture records those events in the order they arrive.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using Enum = CheckWord_Enum;

/// Six by six, read by rows from the top; the listed words are CAT, DOG, EAT (down) and TÉA, whose
/// accent the grid lacks. CAT lies again in the last row, EAT also across TEA's row, SUN is a word
/// of the dictionary that is not listed, and SEAT runs down over EAT.
constexpr const char* kRows[] = {
    "CATSDX",  //
    "XXXEOX",  //
    "XXXAGX",  //
    "SUNTXX",  //
    "TEATEX",  //
    "CATXXX",  //
};

class WordCheckTest : public GameTest {
 protected:
  WordCheckTest() {
    Localization::ChangeLanguage(Language::English);
    BBDDManager::Initialize(
        engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
    auto puzzle = std::make_shared<Puzzle>();
    puzzle->grid = LetterGrid(6, std::vector<std::string>(6));
    for (int y = 0; y < 6; ++y) {
      // The grid is indexed by column first and the rows of text by row first, so the indices
      // swap: cell (3, 1) is the fourth letter of the second row, the E that begins EAT.
      for (int x = 0; x < 6; ++x) puzzle->grid[x][y] = std::string(1, kRows[y][x]);
    }
    puzzle->max = {6, 6};
    puzzle->defaultLetterState = LetterState::Active;
    // Adds a word to the list without writing its letters into the grid. The positions must
    // therefore match kRows by hand.
    const auto add = [&](const char* text, IntVector from, IntVector to) {
      auto word = std::make_shared<Word>(from, to);
      word->value = text;
      puzzle->Words.push_back(word);
    };
    add("CAT", {0, 0}, {2, 0});
    add("DOG", {4, 0}, {4, 2});
    add("EAT", {3, 1}, {3, 3});
    add("TÉA", {0, 4}, {2, 4});
    session->puzzle = puzzle;
    session->NewSession = false;
    GEvent_Data_WordWritten::RegisterListener(static_cast<const engine::Tracked*>(this),
                                              [this](const GEvent_Data_WordWritten& event) {
                                                written.push_back(event);
                                                // One string takes the marks of both listeners, so a
                                                // test can see that the last word is told before the
                                                // end of the game.
                                                order += event.isLatWord ? "last " : "word ";
                                              });
    GEvent_Data_EndGame::RegisterListener(static_cast<const engine::Tracked*>(this),
                                          [this](const GEvent_Data_EndGame&) { order += "end "; });
  }

  Word Selection(IntVector from, IntVector to) const {
    // The letters are read in the direction drawn: (2, 0) to (0, 0) gives TAC, not CAT.
    return session->puzzle->GetWordFromPosition(from, to);
  }
  Enum Check(IntVector from, IntVector to) const {
    return session->CheckThisWord(Selection(from, to)).Result;
  }
  void Select(IntVector from, IntVector to) { session->WordSelected(Selection(from, to)); }
  // Looks a word up by its text, because finding words changes their places in the list. An
  // unknown text throws, so a typing error in a test does not pass silently.
  const Word& Listed(const std::string& text) const {
    for (const auto& word : session->puzzle->Words) {
      if (word->value == text) return *word;
    }
    throw std::out_of_range(text);
  }

  std::shared_ptr<LevelSession> session = std::make_shared<LevelSession>(false);
  std::vector<GEvent_Data_WordWritten> written;
  std::string order;
};

TEST_F(WordCheckTest, EachSelectionGetsItsVerdict) {
  // Some rows need a look at the grid. (4, 0) to (4, 3) reads DOGX and still finds DOG. (1, 4) to
  // (3, 4) reads EAT, a listed word, but runs over two cells of TÉA and is refused. (3, 0) to (3,
  // 3) reads SEAT, which covers all of the listed EAT, so it does not count as a hidden word.
  struct Case {
    const char* what;
    IntVector from, to;
    Enum result;
    const char* word;
  } cases[] = {
      {"where it lies", {0, 0}, {2, 0}, Enum::Found, "CAT"},
      {"backwards", {2, 0}, {0, 0}, Enum::Found, "CAT"},
      {"at another place", {0, 5}, {2, 5}, Enum::Found, "CAT"},
      {"without its accent", {0, 4}, {2, 4}, Enum::Found, "TÉA"},
      {"one cell too long", {4, 0}, {4, 3}, Enum::Found, "DOG"},
      {"over two cells of another word", {1, 4}, {3, 4}, Enum::Wrong, nullptr},
      {"a word of the dictionary", {0, 3}, {2, 3}, Enum::HiddenFound, "SUN"},
      {"a word of the dictionary along a listed one", {3, 0}, {3, 3}, Enum::HiddenInvalid, nullptr},
      {"nothing", {0, 1}, {2, 1}, Enum::Wrong, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckWordResult result = session->CheckThisWord(Selection(c.from, c.to));
    EXPECT_EQ(result.Result, c.result);
    // A missing word is compared as empty text. SUN comes with a word although it is not listed,
    // while the Wrong and HiddenInvalid rows come with none.
    EXPECT_EQ(result.Word ? result.Word->value : "", c.word ? c.word : "");
  }
  EXPECT_EQ(session->amountOfWordsFound(), 0) << "a check changes nothing";
}

TEST_F(WordCheckTest, ABackwardSelectionIsStoredAsItWasDrawnAndThePreviewAgrees) {
  const Word backwards = Selection({2, 0}, {0, 0});
  ASSERT_EQ(backwards.value, "TAC");
  ASSERT_NE(session->IsThisWordCorrect(backwards), nullptr);
  EXPECT_EQ(session->IsThisWordCorrect(backwards)->value, "CAT");

  session->WordSelected(backwards);
  const Word& cat = Listed("CAT");
  EXPECT_TRUE(cat.Found);
  EXPECT_EQ(cat.posInitial, IntVector(2, 0));
  EXPECT_EQ(cat.posFinal, IntVector(0, 0));
  ASSERT_EQ(written.size(), 1u);
  EXPECT_TRUE(written[0].isCorrect);
  // The same cells drawn the other way round are not a move, so no old position is reported
  // although the two ends are swapped.
  EXPECT_FALSE(written[0].OldWordPos);
  // Found, it is found no more; the other way round it is a word of the dictionary that a
  // listed one already spells.
  EXPECT_EQ(Check({2, 0}, {0, 0}), Enum::AlreadyFound);
  EXPECT_EQ(Check({0, 0}, {2, 0}), Enum::HiddenInvalid);
}

TEST_F(WordCheckTest, AWordFoundElsewhereMovesThereAndTellsWhereItLay) {
  // The hint lies on the A of CAT in the first row and the bee on the A of EAT, so finding CAT
  // elsewhere should touch just the first.
  session->puzzle->SetLetterSpecialStatus({1, 0}, LetterState::Hinted, 0, false);
  session->puzzle->SetLetterSpecialStatus({3, 2}, LetterState::Bee, 0, true);
  Select({0, 5}, {2, 5});
  const Word& cat = Listed("CAT");
  EXPECT_EQ(cat.posInitial, IntVector(0, 5));
  ASSERT_TRUE(written.back().OldWordPos);
  EXPECT_EQ(*written.back().OldWordPos, std::pair(IntVector(0, 0), IntVector(2, 0)));
  // The hint on the old place goes; the bee on a word still to find stays.
  EXPECT_EQ(session->puzzle->GetLetterState({1, 0}), LetterState::Active);
  EXPECT_EQ(session->puzzle->GetLetterState({3, 2}), LetterState::Bee);
}

TEST_F(WordCheckTest, FoundWordsGoLastInTheOrderFoundAndTheLastEndsTheLevel) {
  Select({4, 0}, {4, 3});
  EXPECT_EQ(written.back().Word.posFinal, IntVector(4, 2)) << "the shorter selection is stored";
  Select({0, 0}, {2, 0});
  Select({0, 3}, {2, 3});  // a hidden word counts for nothing here
  Select({3, 1}, {3, 3});
  Select({0, 4}, {2, 4});
  std::vector<std::string> list;
  for (const auto& word : session->puzzle->Words) {
    list.push_back(word->value + std::to_string(word->lineOrder));
  }
  // The digit is each word's lineOrder. CAT was listed first, but DOG was found first and so gets
  // 0; SUN takes no number.
  EXPECT_EQ(list, (std::vector<std::string>{"DOG0", "CAT1", "EAT2", "TÉA3"}));
  // Five selections give five marks. SUN sends one as well, though it is not listed, and TÉA is
  // the last listed word, so its mark is followed by the end.
  EXPECT_EQ(order, "word word word word last end ");
  EXPECT_TRUE(session->endgameCheck());
  EXPECT_EQ(session->ResolveBeated(), 1);
  EXPECT_EQ(session->GetHiddenUnits(), 1);
}

TEST_F(WordCheckTest, AHiddenWordCountsOnceAndOnlyWhereTheRecipeAllowsThem) {
  const Word sun = Selection({0, 3}, {2, 3});
  EXPECT_TRUE(session->IsThisWordHidden(sun));
  session->WordSelected(sun);
  EXPECT_TRUE(written.back().isCorrect);
  EXPECT_TRUE(written.back().isHidden);
  EXPECT_EQ(Check({0, 3}, {2, 3}), Enum::HiddenSessionRepeated);

  // A negative value turns hidden words off. This outranks the memory of the session: SUN was just
  // reported as repeated and is now plainly wrong.
  session->puzzle->PuzzleParameters.Hidden = -1;
  EXPECT_EQ(Check({0, 3}, {2, 3}), Enum::Wrong);
  // The preview promises nothing that the release refuses.
  EXPECT_FALSE(session->IsThisWordHidden(sun));
}

TEST_F(WordCheckTest, ASelectionWithADashIsWrongAndAWrongOneIsStillTold) {
  // The cells are those of CAT, so the dash in the text is the sole reason for the refusal.
  Word dashed = Selection({0, 0}, {2, 0});
  dashed.value = "C-T";
  EXPECT_EQ(session->CheckThisWord(dashed).Result, Enum::Wrong);
  Select({0, 1}, {2, 1});
  // The dashed selection was checked but not selected, so the one event belongs to XXX.
  ASSERT_EQ(written.size(), 1u);
  EXPECT_FALSE(written[0].isCorrect);
  EXPECT_EQ(written[0].Word.value, "XXX");
  EXPECT_EQ(session->amountOfWordsFound(), 0);
}

}  // namespace
}  // namespace game
