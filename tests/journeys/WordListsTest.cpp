// The word lists and the end-of-level pop-ups, on the gallery's page of them, through the driver.

#include <fmt/format.h>

#include <cstdlib>

#include "driver/Protocol.h"
#include "gallery/Gallery.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays the gallery's WordLists page in place of the game's usual first scene. The gallery reports
// what its pop-ups did as short texts, which are gathered here for the tests to count.
class WordListsTest : public Journey, public engine::Tracked {
 protected:
  WordListsTest() {
    gallery::Install(setup);
    setup.firstScene = "WordLists";
    // The two names differ: gallery::happened is the event, and the plain one inside is this
    // class's list, which hides it.
    gallery::happened.Add(this, [this](const std::string& what) { happened.push_back(what); });
  }

  /// What the screen shows, with no problem; kept as a picture named `name` where SHOTS names a
  /// folder, for a person to look at.
  static driver::View Seen(Player& player, const std::string& name = {}) {
    driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    const char* folder = std::getenv("SHOTS");
    // Without SHOTS in the environment, or without a name, the look is only checked and no picture
    // is kept.
    if (folder && !name.empty())
      driver::Answer(player, fmt::format("shot {}/{}.png", folder, name));
    return view;
  }

  std::vector<std::string> happened;
};

TEST_F(WordListsTest, EveryLanguagesWordsFitTheirListsInEveryWindow) {
  const struct { int width, height; } kSizes[] = {{540, 960}, {360, 800}, {768, 1024}};
  for (const auto& size : kSizes) {
    const int width = size.width;
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(size.height));
    setup.size = {width, size.height};
    // Each size gets a launch of its own, since the window's size is part of the setup that the
    // game starts with.
    Launch([&](Player& player) {
      for (const char* code : {"EN", "ES", "FR", "DE", "PT", "RU"}) {
        SCOPED_TRACE(code);
        player.TapButton(std::string("Languages/") + code);
        player.Run(0.5);
        const driver::View view = Seen(player, fmt::format("wordlist-{}-{}", code, width));
        // The lists hold 27 words together, 9 of them found, in each language. A missing word
        // stops the check here, before the edges of a shorter list could pass.
        ASSERT_EQ(view.words.size(), 4u + 9u + 14u);
        int found = 0;
        for (const auto& word : view.words) found += word.found ? 1 : 0;
        EXPECT_EQ(found, 1 + 3 + 5);
        // Each entry lies within the window, whole.
        for (const auto& text : view.texts) {
          if (text.path.find("WordList") == std::string::npos) continue;
          // For example, in the window 360 wide a text at x 300 may be 60 wide; at 70 it would end
          // at 370 and fail.
          EXPECT_GE(text.rect.x, 0) << text.text;
          EXPECT_LE(text.rect.x + text.rect.width, width) << text.text;
        }
      }
    });
  }
}

TEST_F(WordListsTest, TheWinPopUpContinuesOnceAndTheLosePopUpDeclinesAtOnce) {
  setup.size = {540, 960};
  Launch([&](Player& player) {
    player.Run(0.5);  // the pop-ups are made
    player.TapButton("EndPopUps/Win");
    player.Run(0.3);
    // This tap, 0.3 seconds in, must be ignored. The pop-up is still there afterwards, and "win
    // closed" is counted once at the end, for the later tap alone.
    player.TapButton("Continue");  // still coming in: nothing happens
    player.Run(1.5);
    const driver::View view = Seen(player, "win");
    EXPECT_THAT(view.popups, ElementsAre("WinPopUp"));
    EXPECT_NE(view.FindText("Words/Face/Value"), nullptr);
    EXPECT_EQ(view.FindText("Time/Face/Value")->text, "01:15");
    player.TapButton("Continue");
    player.Run(1.5);
    EXPECT_THAT(Seen(player).popups, IsEmpty());

    player.TapButton("EndPopUps/Lose");
    player.Run(1.5);
    EXPECT_THAT(Seen(player, "lose").popups, ElementsAre("LosePopUp"));
    player.TapButton("GiveUp/Button");
    // Half a second is enough here, where the win pop-up was given a second and a half to go.
    player.Run(0.5);
    EXPECT_THAT(Seen(player).popups, IsEmpty());
    const auto count = [&](const char* what) {
      return std::count(happened.begin(), happened.end(), what);
    };
    EXPECT_EQ(count("win closed"), 1);
    EXPECT_EQ(count("lose declined"), 1);
    // Giving up must report the decline alone, not a continue beside it.
    EXPECT_EQ(count("lose continued"), 0);
  });
}

}  // namespace
}  // namespace journeys
