// The other ways to play from the home screen: custom games and phrase games.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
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

/// The home screen's mode tiles, row by row from the top, each row from the left.
std::vector<std::vector<driver::Box>> TileRows(const View& view) {
  std::vector<driver::Box> tiles;
  for (const auto& button : view.buttons) {
    const auto at = button.path.find("/Modes/");
    if (at != std::string::npos && button.path.find('/', at + 7) == std::string::npos) {
      tiles.push_back(button.rect);
    }
  }
  std::ranges::sort(tiles, [](const auto& a, const auto& b) {
    return std::pair{a.y, a.x} < std::pair{b.y, b.x};
  });
  std::vector<std::vector<driver::Box>> rows;
  for (const auto& tile : tiles) {
    if (rows.empty() || std::abs(rows.back().front().y - tile.y) > 1) rows.emplace_back();
    rows.back().push_back(tile);
  }
  return rows;
}

TEST_F(ModesTest, TheHomeScreensTilesFillTheirRowsWithOrWithoutPhrases) {
  const std::filesystem::path base = setup.dataFolder;
  // German has no phrases, and so one tile fewer.
  for (const auto& [language, count] : {std::pair{"en", 4}, {"de", 3}}) {
    for (const auto& [width, height] : {std::pair{360, 800}, {768, 1024}}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", language, width, height));
      setup.dataFolder = base / fmt::format("{}-{}", language, width);
      setup.size = platform::WindowSize{width, height};
      SetDevice(fmt::format(R"({{"language": "{}"}})", language));
      Launch([count](Player& player) {
        AnswerTheFirstQuestion(player);
        ToTheMenu(player);
        const auto rows = TileRows(player.Look());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].size() + rows[1].size(), static_cast<std::size_t>(count));
        // Each row reaches from the same left edge to the same right edge, with the same gap
        // between its tiles as the rows above and below it keep.
        const int left = rows[0].front().x;
        const int right = rows[0].back().x + rows[0].back().width;
        const int gap = rows[1].front().y - (rows[0].front().y + rows[0].front().height);
        for (const auto& row : rows) {
          EXPECT_NEAR(row.front().x, left, 1);
          EXPECT_NEAR(row.back().x + row.back().width, right, 1);
          for (std::size_t i = 1; i < row.size(); ++i) {
            EXPECT_NEAR(row[i].x - (row[i - 1].x + row[i - 1].width), gap, 1);
          }
        }
      });
    }
  }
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
