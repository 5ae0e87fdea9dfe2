/*
 * Drives a phrase panel by firing its initialize event, then checks how the phrase wraps into rows
 * and which entries are tied to the puzzle's words. LayOut sends phrase and words and runs frames
 * until the panel reports that it is done; the tests then read the rows as text or walk the
 * entries of the panel's active rows. The last test sends the ordinary list's event instead and
 * expects the panel to switch itself off.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/gameplay/WordList/WordListFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/WordList/HintsManager_Phrase.h"

namespace game {
namespace {

/// A phrase panel 1000 wide, so that a row wraps after ten block letters.
class HintsManager_PhraseTest : public WordListFixture {
 protected:
  HintsManager_PhraseTest() {
    LoadObjects(fmt::format(R"({{"name": "Phrase", "size": [1000, 400],
      "components": {{"HintsManager_Phrase": {{"UIColumn_original": "#Line",
        "UIColumn_transform": "Rows", "AdjustWidth_sub_factor": 1}}}},
      "children": [
        {{"name": "Rows", "components": {{
          "VerticalGroup": {{"controlWidth": true, "controlHeight": true}},
          "ContentFitter": {{"width": "preferred", "height": "preferred"}}}}}},
        {}]}})",
                            LineTemplates("HorizontalGroup")));
  }

  HintsManager_Phrase& Panel() { return At<HintsManager_Phrase>("Phrase"); }

  /// Lays out the phrase over the puzzle's words, and lets it run to its end.
  void LayOut(const std::string& phrase, const std::vector<std::shared_ptr<Word>>& words) {
    GEvent_Game_HintsManagerPhrase_Initialize event;
    event.FullPhrase = phrase;
    event.Words = words;
    event.FireEvent();
    // The flag is static, so firing must clear it: a true left from an earlier layout would end
    // the loop below before a frame had run.
    EXPECT_FALSE(HintsManager_Phrase::Initialized);
    for (int frame = 0; frame < 100 && !HintsManager_Phrase::Initialized; ++frame) RunFrames();
    EXPECT_TRUE(HintsManager_Phrase::Initialized);
  }

  std::vector<const UIWord*> Entries() {
    std::vector<const UIWord*> entries;
    for (const UIColumn* row : Panel().myActiveRows) {
      for (const UIWord* entry : row->UsedWords.value_or(std::vector<UIWord*>{})) {
        entries.push_back(entry);
      }
    }
    return entries;
  }
};

TEST_F(HintsManager_PhraseTest, ThePhraseReadsInOrderWithItsPuzzleWordsBound) {
  const auto words = WordsOf({"CAT", "QUICK", "DOG", "FOX", "LAZY"});
  // A row may be filled exactly: THE LAZY DOG takes 300 + 400 + 300 = 1000, and so does AND THE
  // CAT. with its full stop counted as a letter.
  LayOut("The quick brown fox jumps over the lazy dog and the cat.", words);
  EXPECT_EQ(ReadingOf(At("Phrase/Rows")),
            "THE QUICK | BROWN FOX | JUMPS OVER | THE LAZY DOG | AND THE CAT.");
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 12u);
  int bound = 0;
  for (const UIWord* entry : entries) {
    // Shared pointers are compared, not texts: a bound entry holds the very Word passed in, and
    // the others must be the ones marked as dummies.
    const bool puzzleWord = std::ranges::find(words, entry->myWord) != words.end();
    EXPECT_NE(puzzleWord, entry->isDummy) << entry->myText->text;
    bound += puzzleWord ? 1 : 0;
  }
  EXPECT_EQ(bound, 5);
  EXPECT_EQ(entries.back()->myWord, words[0]) << "punctuation does not keep a word from its entry";
  EXPECT_EQ(Panel().myActiveRows.size(), 5u);
}

TEST_F(HintsManager_PhraseTest, AWordTwiceInThePhraseButOnceInThePuzzleIsBoundOnce) {
  const auto words = WordsOf({"SUN"});
  LayOut("SUN AND SUN", words);
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->myWord, words[0]);
  EXPECT_TRUE(entries[2]->isDummy);
}

TEST_F(HintsManager_PhraseTest, AWordWiderThanARowTakesARowOfItsOwnAndTheRestFollows) {
  // HIPPOPOTAMUSES alone asks for 1400. ATE ALL THE takes 900, so FRUIT with its 500 wraps again.
  LayOut("A HIPPOPOTAMUSES ATE ALL THE FRUIT", WordsOf({"FRUIT"}));
  EXPECT_EQ(ReadingOf(At("Phrase/Rows")), "A | HIPPOPOTAMUSES | ATE ALL THE | FRUIT");
  EXPECT_EQ(Entries().size(), 6u);
}

TEST_F(HintsManager_PhraseTest, TheNormalWordListSwitchesThePanelOff) {
  GEvent_Game_HintsManager_Initialize event;
  event.Words = WordsOf({"CAT"});
  event.FireEvent();
  EXPECT_FALSE(At("Phrase").IsActive());
}

}  // namespace
}  // namespace game
