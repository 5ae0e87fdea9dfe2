// The board of the gallery, played through the driver with the mouse.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "driver/Protocol.h"
#include "engine/input/Input.h"
#include "gallery/Gallery.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::Contains;
using testing::IsEmpty;

struct Window {
  int width;
  int height;
};

class BoardPageTest : public Journey,
                      public engine::Tracked,
                      public testing::WithParamInterface<Window> {
 protected:
  BoardPageTest() {
    gallery::Install(setup);
    setup.firstScene = "Board";
    gallery::happened.Add(this, [this](const std::string& what) { happened.push_back(what); });
  }

  static View Look(Player& player) {
    const auto view = engine::FromJson<View>(driver::Answer(player, "look"));
    EXPECT_THAT(view.problems, IsEmpty());
    return view;
  }

  /// The window point at the centre of a cell that `look` shows.
  static engine::Vec2 CentreOf(const View& view, int x, int y) {
    for (const auto& cell : view.cells) {
      if (cell.x == x && cell.y == y) {
        return {static_cast<float>(cell.rect.x) + static_cast<float>(cell.rect.width) / 2.0f,
                static_cast<float>(cell.rect.y) + static_cast<float>(cell.rect.height) / 2.0f};
      }
    }
    ADD_FAILURE() << "no cell at " << x << ", " << y;
    return {};
  }

  /// The first listed word that the page has not marked found, with its end cells.
  struct Placed {
    std::string text;
    int x1, y1, x2, y2;
  };
  std::vector<Placed> Words() const {
    std::vector<Placed> words;
    const std::regex pattern(R"(word (\S+) \((-?\d+),(-?\d+)\) \((-?\d+),(-?\d+)\))");
    for (const auto& line : happened) {
      std::smatch m;
      if (std::regex_match(line, m, pattern)) {
        words.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
      }
    }
    return words;
  }

  /// Takes a picture, and keeps it where SHOTS names a folder, for a person to look at.
  static void KeepShot(Player& player, const std::string& name) {
    const support::TempFolder folder;
    const auto file = folder.Path() / name;
    EXPECT_EQ(driver::Answer(player, "shot " + file.string()), R"({"ok":true})");
    if (const char* shots = std::getenv("SHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(shots) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  std::vector<std::string> happened;
};

TEST_P(BoardPageTest, TheBoardFitsTheWindowAndADragBothWaysFindsAWord) {
  setup.size = {GetParam().width, GetParam().height};
  Launch([&](Player& player) {
    player.Run(2.5);
    const View view = Look(player);
    ASSERT_EQ(view.cells.size(), 64u);
    // Square cells, inside the window, 48 units or more from its sides.
    const float unit = std::min(static_cast<float>(GetParam().width) / 1080.0f,
                                static_cast<float>(GetParam().height) / 1920.0f);
    for (const auto& cell : view.cells) {
      EXPECT_NEAR(cell.rect.width, cell.rect.height, 1);
      EXPECT_GE(cell.rect.x, 48 * unit - 1);
      EXPECT_LE(cell.rect.x + cell.rect.width, GetParam().width - 48 * unit + 1);
      EXPECT_FALSE(cell.letter.empty());
    }

    const auto words = Words();
    ASSERT_GE(words.size(), 4u);
    // The first two are found already; the third is dragged forwards, the fourth backwards.
    const Placed& third = words[2];
    // Held over the word's last letter, the preview above the board spells it.
    const auto screen = [&](engine::Vec2 window) {
      return engine::Vec2{window.x, static_cast<float>(GetParam().height) - window.y};
    };
    engine::Input::Press(screen(CentreOf(view, third.x1, third.y1)));
    player.Run(0.1);
    engine::Input::MovePointer(screen(CentreOf(view, third.x2, third.y2)));
    player.Run(0.4);
    const View held = Look(player);
    ASSERT_NE(held.FindText("Preview/Word/Pill/Text"), nullptr);
    EXPECT_EQ(held.FindText("Preview/Word/Pill/Text")->text, third.text);
    KeepShot(player, fmt::format("board-held-{}x{}.png", GetParam().width, GetParam().height));
    engine::Input::Release(screen(CentreOf(view, third.x2, third.y2)));
    player.Run(0.2);
    const Placed& fourth = words[3];
    player.Drag(CentreOf(view, fourth.x2, fourth.y2), CentreOf(view, fourth.x1, fourth.y1));
    player.Run(1);
    EXPECT_THAT(happened, Contains("found " + third.text));
    EXPECT_THAT(happened, Contains("found " + fourth.text));

    KeepShot(player, fmt::format("board-{}x{}.png", GetParam().width, GetParam().height));
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardPageTest,
                         testing::Values(Window{540, 960}, Window{360, 800}, Window{768, 1024}));

}  // namespace
}  // namespace journeys
