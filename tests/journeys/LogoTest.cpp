// The game's logo: the game's name in the player's language, and one logo at a time, in the
// game's own colours, on the way between a level and the home screen.

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;

/// The tiles of each logo on screen, by the path of the logo.
std::map<std::string, std::vector<const View::Text*>> LogosOnScreen(const View& view) {
  std::map<std::string, std::vector<const View::Text*>> logos;
  for (const auto& text : view.texts) {
    const auto logo = text.path.find("/Logo/");
    if (logo != std::string::npos) logos[text.path.substr(0, logo + 5)].push_back(&text);
  }
  return logos;
}

/// What a logo spells, row by row from the top, its rows joined by a space unless one ends in a
/// hyphen.
std::string SpeltBy(std::vector<const View::Text*> tiles) {
  if (tiles.empty()) return "";
  const auto middleY = [](const View::Text* tile) { return tile->rect.y + tile->rect.height / 2; };
  std::ranges::sort(tiles, [&](const View::Text* a, const View::Text* b) {
    // Tiles lean a little: those of a row are within half a tile of each other.
    if (std::abs(middleY(a) - middleY(b)) > a->rect.height / 2) return middleY(a) < middleY(b);
    return a->rect.x < b->rect.x;
  });
  std::string spelt = tiles.front()->text;
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    const View::Text& before = *tiles[i - 1];
    const View::Text& tile = *tiles[i];
    const bool newRow = std::abs(middleY(&tile) - middleY(&before)) > before.rect.height / 2;
    const int gap = tile.rect.x - (before.rect.x + before.rect.width);
    // A space within a row leaves at least most of a tile's width empty.
    if ((newRow && !spelt.ends_with('-')) || (!newRow && gap > tile.rect.width / 2)) spelt += ' ';
    spelt += tile.text;
  }
  return spelt;
}

/// What the one logo on screen spells; empty, with a failure, unless there is exactly one.
std::string TheLogo(const View& view) {
  const auto logos = LogosOnScreen(view);
  EXPECT_EQ(logos.size(), 1u);
  return logos.size() == 1 ? SpeltBy(logos.begin()->second) : "";
}

driver::Box BoxAround(const std::vector<const View::Text*>& tiles) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const auto* tile : tiles) {
    left = std::min(left, tile->rect.x);
    top = std::min(top, tile->rect.y);
    right = std::max(right, tile->rect.x + tile->rect.width);
    bottom = std::max(bottom, tile->rect.y + tile->rect.height);
  }
  return {{left, top, right - left, bottom - top}};
}

/// The share of the picture that is near-white: every channel above 230.
double NearWhiteShare(const engine::Bitmap& picture) {
  std::size_t white = 0;
  for (int y = 0; y < picture.Height(); y += 2) {
    for (int x = 0; x < picture.Width(); x += 2) {
      const engine::Rgba8 pixel = picture.At(x, y);
      white += std::min({pixel.r, pixel.g, pixel.b}) > 230 ? 1 : 0;
    }
  }
  return static_cast<double>(white) / ((picture.Width() + 1) / 2 * ((picture.Height() + 1) / 2));
}

struct LogoName {
  const char* code;
  const char* name;
};

using LogoTest = Journey;

/// Watches a change of scene frame by frame, every 50 ms, until `arrived`: at most one logo may
/// stand on screen in any frame, or two in the same place, and no frame may be whiter than both
/// ends of the change.
template <class Arrived>
void WatchTheChange(Player& player, const char* name, Arrived arrived) {
  SCOPED_TRACE(name);
  const double whiteBefore = NearWhiteShare(player.Shot());
  std::vector<double> whites;
  int frames = 0;
  for (; frames < 120 && !arrived(player.Look()); ++frames) {
    player.Run(0.05);
    const View view = player.Look();
    const auto logos = LogosOnScreen(view);
    if (logos.size() > 1) {
      const driver::Box first = BoxAround(logos.begin()->second);
      for (const auto& [path, tiles] : logos) {
        const driver::Box box = BoxAround(tiles);
        EXPECT_LE(std::abs(box.x - first.x) + std::abs(box.y - first.y) +
                      std::abs(box.width - first.width) + std::abs(box.height - first.height),
                  4)
            << "two logos at " << frames * 50 << " ms: " << logos.begin()->first << " and " << path;
      }
    }
    whites.push_back(NearWhiteShare(player.Shot()));
  }
  ASSERT_LT(frames, 120) << "the change did not end";
  player.Run(1);
  const double whiteAfter = NearWhiteShare(player.Shot());
  for (std::size_t i = 0; i < whites.size(); ++i) {
    EXPECT_LE(whites[i], std::max(whiteBefore, whiteAfter) + 0.1)
        << "a flash of white at " << (i + 1) * 50 << " ms";
  }
}

TEST_F(LogoTest, TheWayHomeAndBackShowsOneLogoInTheGamesOwnColours) {
  SetDevice(R"({"language": "en"})");
  Launch([](Player& player) {
    ReachTheBoard(player);
    player.Run(1);
    player.Back();
    WatchTheChange(player, "to the home screen", [](const View& view) {
      return view.scene == "Menu" && view.FindButton("Play");
    });
    player.TapButton("Play");
    WatchTheChange(player, "to a level", [](const View& view) { return view.playable; });
  });
}

/// The smallest phone of the tests and the largest.
struct LogoPhone {
  int width, height;
};

class LogoNameTest : public Journey,
                     public testing::WithParamInterface<std::tuple<LogoName, LogoPhone>> {};

TEST_P(LogoNameTest, TheLogoSpellsTheGamesNameInThePlayersLanguage) {
  const auto& [language, phone] = GetParam();
  setup.size = {phone.width, phone.height};
  SetDevice(fmt::format(R"({{"language": "{}", "timeZone": "UTC",)"
                        R"( "remoteConfig": {{"GAME_FLOW": {{"NO_SESSION_FIRST_SCREEN": 1}}}}}})",
                        language.code));
  Launch([&](Player& player) {
    for (int i = 0; i < 50 && !player.Look().FindButton("SafeArea/Play"); ++i) player.Run(0.1);
    player.Run(1);
    const View view = player.Look();
    SaveShot(player, fmt::format("logo-{}-{}", language.code, phone.width));
    const auto logos = LogosOnScreen(view);
    ASSERT_EQ(logos.size(), 1u);
    const auto& tiles = logos.begin()->second;
    EXPECT_EQ(SpeltBy(tiles), language.name);
    // Whole, clear of the window's edges, and large enough to read.
    const driver::Box box = BoxAround(tiles);
    EXPECT_GE(box.x, phone.width / 20);
    EXPECT_LE(box.x + box.width, phone.width - phone.width / 20);
    for (const auto* tile : tiles) EXPECT_GE(tile->rect.height, phone.height / 40) << tile->text;
  });
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LogoNameTest,
    testing::Combine(testing::Values(LogoName{"en", "WORD SEARCH"},
                                     LogoName{"es", "SOPA DE LETRAS"}, LogoName{"fr", "MOTS MÊLÉS"},
                                     LogoName{"de", "WORTSUCHE"}, LogoName{"pt", "CAÇA-PALAVRAS"},
                                     LogoName{"ru", "ПОИСК СЛОВ"}),
                     testing::Values(LogoPhone{360, 800}, LogoPhone{768, 1024})),
    [](const auto& info) {
      return fmt::format("{}_{}", std::get<0>(info.param).code, std::get<1>(info.param).width);
    });

TEST_F(LogoTest, TheLogoFollowsAChangeOfLanguage) {
  SetDevice(R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  Launch([](Player& player) {
    for (int i = 0; i < 50 && !player.Look().FindButton("SafeArea/Play"); ++i) player.Run(0.1);
    player.Run(1);
    EXPECT_EQ(TheLogo(player.Look()), "WORD SEARCH");
    player.TapButton("SafeArea/Settings");
    player.Run(0.5);
    player.TapButton("Language/Picker/Next");
    player.Run(0.5);
    ASSERT_EQ(player.Look().FindText("Language/Picker/Name")->text, "ESPAÑOL");
    player.TapButton("SettingsPopUp/SafeArea/Card/Close");
    player.Run(1);
    EXPECT_EQ(TheLogo(player.Look()), "SOPA DE LETRAS");
  });
}

}  // namespace
}  // namespace journeys
