// The other ways to play from the home screen: custom games and phrase games.

#include <string>
#include <vector>

#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::Contains;
using testing::ElementsAre;

using ModesTest = Journey;

/// From a level's board to the home screen.
void ToTheMenu(Player& player) {
  player.Back();
  player.Run(2);
}

/// Opens the custom-game panel, picks a size and a difficulty, and asks for a new game.
void AskForACustomGame(Player& player, const std::string& size, const std::string& difficulty) {
  TapWhenInReach(player, "Modes/Custom");
  player.Run(1);
  ASSERT_THAT(player.Look().popups, ElementsAre("CustomDiffPopUp"));
  player.TapButton("Sizes/" + size);
  player.TapButton("Difficulties/" + difficulty);
  player.TapButton("CustomDiffPopUp/SafeArea/Card/Start");
}

TEST_F(ModesTest, ACustomGameIsLeftResumedReplacedAndReenteredAtTheNextLaunch) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    ToTheMenu(player);
    AskForACustomGame(player, "Small", "Easy");
    View custom = AwaitPlayable(player);
    EXPECT_EQ(Heading(custom), "Small - Easy");
    const auto words = FindWords(custom);
    ASSERT_FALSE(words.empty());
    player.Drag(words[0].first, words[0].last);
    player.Run(0.5);

    // Left for the menu, the game waits behind the panel's resume button.
    ToTheMenu(player);
    TapWhenInReach(player, "Modes/Custom");
    player.Run(1);
    player.TapButton("CustomDiffPopUp/SafeArea/Card/Continue");
    View resumed = AwaitPlayable(player);
    EXPECT_EQ(Letters(resumed), Letters(custom));
    EXPECT_EQ(Found(resumed), std::vector<std::string>{words[0].text});

    // A new game in its place is asked for first.
    ToTheMenu(player);
    AskForACustomGame(player, "Large", "Hard");
    player.Run(1);
    EXPECT_THAT(player.Look().popups, Contains("Sure_Custom"));
    TapWhenInReach(player, "Yes");
    const View large = AwaitPlayable(player);
    EXPECT_EQ(Heading(large), "Large - Hard");
    EXPECT_NE(Letters(large), Letters(custom));
    EXPECT_TRUE(Found(large).empty());
    notes.Set("letters", Letters(large));
  });
  Launch([&](Player& player) {
    // The last game played was the custom one, so the splash leads back into it.
    const View view = AwaitPlayable(player);
    EXPECT_EQ(Heading(view), "Large - Hard");
    EXPECT_EQ(Letters(view), notes.At("letters").AsString());
  });
}

TEST_F(ModesTest, APhraseWonLeadsToTheNextPhrase) {
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    ToTheMenu(player);
    TapWhenInReach(player, "Modes/Phrase");
    const View first = AwaitPlayable(player);
    EXPECT_EQ(Heading(first), "Phrase 1");
    EXPECT_FALSE(first.words.empty());
    // The whole phrase is written out, the words to find among the others.
    EXPECT_NE(first.FindText("Rows/Row/Word/Label"), nullptr);
    // Its words are read from the board as any others, its punctuation left out.
    FindEveryWord(player);
    ASSERT_THAT(player.Look().popups, ElementsAre("WinPopUp"));
    player.Run(1);
    player.TapButton("WinPopUp/SafeArea/Card/Continue");
    const View second = AwaitPlayable(player);
    EXPECT_EQ(Heading(second), "Phrase 2");
    EXPECT_NE(Letters(second), Letters(first));
  });
}

}  // namespace
}  // namespace journeys
