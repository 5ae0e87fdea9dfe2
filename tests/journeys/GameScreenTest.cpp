// The game screen's layout in the windows that the game is made for, on the first level's small
// board and on the largest board with the longest list of words.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "driver/Protocol.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::IsEmpty;

struct Window {
  int width, height;
};

struct Board {
  const char* name;
  /// A difficulty for players who have played before that gives every level this board; empty
  /// for the shipped one.
  const char* ladder;
  int size;
  int words;
};

constexpr Window kWindows[] = {{540, 960}, {360, 800}, {768, 1024}};

const Board kBoards[] = {
    {"small", "", 5, 4},
    {"large",
     R"json({"puzzleParametersPerDifficulty": ["BIG(12,(14,0),10,1.5,11111111)"],
         "difficultyPerUserLevel": [1], "firstLevels": [12], "levelUpTimeMulti": 1.0,
         "levelDownTimeMulti": 2.5, "levelUpGameAmount": 4, "flag_BadTime": 1,
         "flag_Always_LevelUp": 0})json",
     12, 14},
};

class GameScreenTest : public Journey,
                       public testing::WithParamInterface<std::tuple<Board, Window>> {
 protected:
  /// Starts a new player's first level, past the question of whether they have played before.
  static driver::View StartLevel(Player& player) {
    for (int wait = 0; wait < 100 && !player.Look().FindButton("Yes"); ++wait) player.Run(0.1);
    player.Run(1);  // until the question has come in, and takes a tap
    player.TapButton("Yes");
    driver::View view;
    for (int wait = 0; wait < 100; ++wait) {
      player.Run(0.1);
      view = player.Look();
      EXPECT_THAT(view.problems, IsEmpty());
      if (view.playable) break;
    }
    return view;
  }
};

TEST_P(GameScreenTest, TheBoardIsASquareInsideTheWindowWithItsCellsApart) {
  const Board& board = std::get<0>(GetParam());
  const Window& window = std::get<1>(GetParam());
  if (*board.ladder) {
    SetDevice(
        fmt::format(R"({{"remoteConfig": {{"LEGACY_DIFFICULTY_DATA_SI": {}}}}})", board.ladder));
  }
  {
    setup.size = {window.width, window.height};
    Launch([&](Player& player) {
      const driver::View view = StartLevel(player);
      ASSERT_TRUE(view.playable) << view.scene << " " << testing::PrintToString(view.popups)
                                 << testing::PrintToString(view.problems);
      ASSERT_EQ(view.cells.size(), std::size_t(board.size * board.size));
      EXPECT_EQ(view.words.size(), std::size_t(board.words));
      if (const char* folder = std::getenv("SHOTS")) {
        driver::Answer(player, fmt::format("shot {}/game-{}-{}x{}.png", folder, board.name,
                                           window.width, window.height));
      }

      // The cells' bounds: the board's square, 48 units (of a canvas at least 1080 wide and 1920
      // high) from the window's sides.
      int left = window.width, top = window.height, right = 0, bottom = 0;
      for (const auto& cell : view.cells) {
        left = std::min(left, cell.rect.x);
        top = std::min(top, cell.rect.y);
        right = std::max(right, cell.rect.x + cell.rect.width);
        bottom = std::max(bottom, cell.rect.y + cell.rect.height);
      }
      const float unit = std::min(static_cast<float>(window.width) / 1080.f,
                                  static_cast<float>(window.height) / 1920.f);
      const int margin = int(48 * unit);
      EXPECT_GE(left, margin);
      EXPECT_LE(right, window.width - margin);
      EXPECT_GE(top, 0);
      EXPECT_LE(bottom, window.height);
      EXPECT_NEAR(right - left, bottom - top, 2);

      // Square cells of one size that touch no other.
      for (std::size_t i = 0; i < view.cells.size(); ++i) {
        const driver::Box& a = view.cells[i].rect;
        EXPECT_NEAR(a.width, a.height, 1) << i;
        EXPECT_NEAR(a.width, view.cells[0].rect.width, 1) << i;
        for (std::size_t j = i + 1; j < view.cells.size(); ++j) {
          const driver::Box& b = view.cells[j].rect;
          const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                             a.y + a.height <= b.y || b.y + b.height <= a.y;
          EXPECT_TRUE(apart) << i << " and " << j;
        }
      }

      // The word list and the buttons lie above and below the board, never over it.
      for (const auto& text : view.texts) {
        if (text.path.find("WordList") == std::string::npos) continue;
        EXPECT_LE(text.rect.y + text.rect.height, top) << text.text;
        EXPECT_GE(text.rect.height, int(36 * unit)) << text.text;
      }
      for (const char* name : {"Back", "Pause", "Settings"}) {
        const driver::View::Button* button = view.FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        const bool clear = button->rect.y + button->rect.height <= top || button->rect.y >= bottom;
        EXPECT_TRUE(clear) << name;
        EXPECT_GE(button->rect.width, int(132 * unit) - 1) << name;
      }
    });
  }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Board, Window>>& info) {
  const auto& [board, window] = info.param;
  return fmt::format("{}{}x{}", board.name, window.width, window.height);
}

INSTANTIATE_TEST_SUITE_P(BoardsAndWindows, GameScreenTest,
                         testing::Combine(testing::ValuesIn(kBoards), testing::ValuesIn(kWindows)),
                         NameOf);

}  // namespace
}  // namespace journeys
