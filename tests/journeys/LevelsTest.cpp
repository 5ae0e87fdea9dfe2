// A first level won in each language and window, with nothing on screen out of place.

#include <fmt/format.h>

#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::ElementsAre;
using testing::IsEmpty;

// The language points at a string literal, which outlives every test.
struct Setting {
  const char* language;
  int width;
  int height;
};

// GoogleTest finds this by its name and the type's namespace, and a failure then reads "en at
// 540x960" instead of raw bytes.
void PrintTo(const Setting& setting, std::ostream* out) {
  *out << fmt::format("{} at {}x{}", setting.language, setting.width, setting.height);
}

class LevelsTest : public Journey, public testing::WithParamInterface<Setting> {};

TEST_P(LevelsTest, TheFirstLevelIsWonWithNoProblem) {
  const Setting& setting = GetParam();
  // Doubled braces come out of fmt as single ones: {"language": "en", "timeZone": "UTC"}.
  SetDevice(fmt::format(R"({{"language": "{}", "timeZone": "UTC"}})", setting.language));
  setup.size = {setting.width, setting.height};
  Launch([&](Player& player) {
    // The cells are those of the board before any word is found.
    const driver::View board = AnswerTheFirstQuestion(player);
    for (const auto& cell : board.cells) {
      EXPECT_GE(cell.rect.x, 0);
      EXPECT_GE(cell.rect.y, 0);
      // A cell may touch the window's edge but not cross it: at width 540, x 480 with width 60
      // still passes.
      EXPECT_LE(cell.rect.x + cell.rect.width, setting.width);
      EXPECT_LE(cell.rect.y + cell.rect.height, setting.height);
    }
    FindEveryWord(player);
    const driver::View won = player.Look();
    EXPECT_THAT(won.problems, IsEmpty());
    EXPECT_THAT(won.popups, ElementsAre("WinPopUp"));
    for (const auto& word : won.words) EXPECT_TRUE(word.found) << word.text;
  });
}

// Six languages in three windows give 18 settings, the first being en at 540x960.
std::vector<Setting> Settings() {
  std::vector<Setting> settings;
  for (const char* language : {"en", "es", "fr", "de", "pt", "ru"}) {
    for (const auto& [width, height] : {std::pair{540, 960}, {360, 800}, {768, 1024}}) {
      settings.push_back({language, width, height});
    }
  }
  return settings;
}

INSTANTIATE_TEST_SUITE_P(Each, LevelsTest, testing::ValuesIn(Settings()),
                         [](const testing::TestParamInfo<Setting>& info) {
                           // Gives names such as en_540x960, as GoogleTest takes only letters,
                           // digits and underscores here.
                           return fmt::format("{}_{}x{}", info.param.language, info.param.width,
                                              info.param.height);
                         });

}  // namespace
}  // namespace journeys
