// The store's rating prompt at the levels that the remote settings choose.

#include <fmt/core.h>

#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;

constexpr auto kTitle = "Review/Panel/SafeArea/Card/Title";

class RateTest : public Journey {
 protected:
  void ReviewAt(std::string_view levels) {
    SetDevice(fmt::format(R"({{"language": "en", "remoteConfig": {{"PROGRESSION": {{
      "THRLVL_RATE": "{}"}}}}}})",
                          levels));
  }

  /// Plays the level on the board to its end and goes on to the next.
  static void WinTheLevel(Player& player) {
    FindEveryWord(player);
    player.Run(1);
    player.TapButton("WinPopUp/SafeArea/Card/Continue");
  }

  /// Whether the prompt comes within a few seconds.
  static bool PromptComes(Player& player) {
    for (int i = 0; i < 60; ++i) {
      if (player.Look().FindText(kTitle)) return true;
      player.Run(0.1);
    }
    return false;
  }
};

TEST_F(RateTest, TheLevelBeforeAReviewLevelPreparesItAndItIsAskedOnce) {
  ReviewAt("2");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    EXPECT_FALSE(player.Look().FindText(kTitle));
    WinTheLevel(player);
    ASSERT_TRUE(PromptComes(player));
    player.Run(0.5);
    SaveShot(player, "review-card");
    View card = player.Look();
    EXPECT_EQ(card.FindText(kTitle)->text, "Enjoying Word Search?");
    EXPECT_FALSE(card.playable);
    // Sending asks for stars first.
    EXPECT_FALSE(card.FindButton("Card/Yes"));
    player.TapButton("Stars/Star4");
    SaveShot(player, "review-card-rated");
    player.TapButton("Card/Yes");
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
    EXPECT_FALSE(player.Look().FindText(kTitle));

    // Back in the same level, nothing is asked again.
    player.Back();
    player.Run(2);
    TapWhenInReach(player, "Play");
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
    EXPECT_FALSE(PromptComes(player));
  });
}

TEST_F(RateTest, AReviewLevelWithoutItsDataAsksAtTheNextLevel) {
  ReviewAt("1");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    EXPECT_FALSE(PromptComes(player));
    WinTheLevel(player);
    ASSERT_TRUE(PromptComes(player));
    player.TapButton("Card/No");
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
  });
}

}  // namespace
}  // namespace journeys
