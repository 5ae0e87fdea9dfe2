// Every screen and pop-up that a new player meets, in each language of the game, on a small, a
// middle and a large phone, and on ones with a notch: no text overflows its box, lacks a glyph or
// shows its key, and nothing is logged. When SHOTS names a folder, each screen is saved there.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/Profile/Profile.h"
#include "driver/Protocol.h"
#include "engine/layout/ScrollBar.h"
#include "engine/objects/World.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::Contains;
using testing::IsEmpty;

/// A phone: its window, and whether the top and bottom of its screen are kept clear.
struct Phone {
  int width = 0;
  int height = 0;
  bool notch = false;
};

std::string Named(const Phone& phone) {
  return fmt::format("{}x{}{}", phone.width, phone.height, phone.notch ? "_notch" : "");
}

class ScreensTest : public Journey,
                    public testing::WithParamInterface<std::tuple<std::string, Phone>> {
 protected:
  ScreensTest() {
    Describe("");
    const Phone& phone = std::get<1>(GetParam());
    setup.size = platform::WindowSize{phone.width, phone.height};
  }

  /// Describes the phone of the test's language and screen, with the device members in `more`.
  void Describe(std::string_view more) {
    const auto& [language, phone] = GetParam();
    std::string safeArea;
    if (phone.notch) {
      const int top = phone.height * 6 / 100;
      const int bottom = phone.height * 3 / 100;
      safeArea = fmt::format(R"(, "safeArea": [0, {}, {}, {}])", top, phone.width,
                             phone.height - top - bottom);
    }
    SetDevice(fmt::format(R"({{"language": "{}"{}{}}})", language, safeArea, more));
  }

  /// Checks the screen as it stands, and keeps a picture of it.
  static void Looked(Player& player, const std::string& screen) {
    EXPECT_THAT(player.Look().problems, IsEmpty()) << screen;
    if (const char* folder = std::getenv("SHOTS")) {
      const auto& [language, phone] = GetParam();
      driver::Answer(player,
                     fmt::format("shot {}/{}-{}-{}.png", folder, language, Named(phone), screen));
    }
  }

  /// Waits for a pop-up while checking the screens on the way, and answers whether it came.
  static bool AwaitPopUp(Player& player, const std::string& popUp, double seconds = 10) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      const driver::View view = player.Look();
      EXPECT_THAT(view.problems, IsEmpty()) << "before " << popUp;
      if (std::ranges::find(view.popups, popUp) != view.popups.end()) return true;
      player.Run(0.25);
    }
    return false;
  }

  /// The pause screen's cover lies over the whole window, notch and corners too: each corner and
  /// the middle of the top edge show its colour rather than the level under it.
  static void CoverFillsTheWindow(Player& player, const std::string& screen) {
    const engine::Bitmap shot = player.Shot();
    const int right = shot.Width() - 3;
    const int bottom = shot.Height() - 3;
    for (const auto& [x, y] :
         {std::pair{2, 2}, {shot.Width() / 2, 2}, {right, 2}, {2, bottom}, {right, bottom}}) {
      const engine::Rgba8 pixel = shot.At(x, y);
      const int away =
          std::abs(pixel.r - 0xE4) + std::abs(pixel.g - 0xEE) + std::abs(pixel.b - 0xF6);
      EXPECT_LT(away, 30) << screen << " at " << x << ", " << y;
    }
  }

  /// Opens a pop-up of the home screen, looks at it and closes it with Back.
  static void OpenFromTheMenu(Player& player, const std::string& button, const std::string& popUp) {
    TapWhenInReach(player, "Modes/" + button);
    player.Run(1.5);
    EXPECT_THAT(player.Look().popups, Contains(popUp)) << button;
    Looked(player, button);
    player.Back();
    player.Run(1.5);
  }
};

TEST_P(ScreensTest, EveryScreenReadsWell) {
  Launch([](Player& player) {
    player.Run(1);
    Looked(player, "splash");

    // The first level, its question and its win.
    for (int i = 0; i < 100 && !player.Look().FindButton("YesNoPanel/Yes"); ++i) player.Run(0.1);
    player.Run(1);
    Looked(player, "question");
    player.TapButton("YesNoPanel/Yes");
    AwaitPlayable(player);
    player.Run(1.5);
    Looked(player, "level");
    FindEveryWord(player);
    player.Run(2.5);
    EXPECT_THAT(player.Look().popups, Contains("WinPopUp"));
    Looked(player, "win");
    player.TapButton("WinPopUp/SafeArea/Card/Continue");
    AwaitPlayable(player);
    player.Run(1.5);

    // The pause panel and the settings over the board.
    TapWhenInReach(player, "Pause");
    player.Run(1);
    Looked(player, "pause");
    CoverFillsTheWindow(player, "pause");
    player.TapButton("PausePanel/Panel/SafeArea/Card/Continue");
    player.Run(1);
    TapWhenInReach(player, "Settings");
    player.Run(1);
    EXPECT_THAT(player.Look().popups, Contains("SettingsPopUp"));
    Looked(player, "settings");
    player.Back();
    player.Run(1);

    // The home screen and what it opens.
    player.Back();
    player.Run(2);
    ASSERT_EQ(player.Look().scene, "Menu");
    Looked(player, "menu");
    OpenFromTheMenu(player, "Custom", "CustomDiffPopUp");
    OpenFromTheMenu(player, "Send", "RadaLinkPopUp");
    TapWhenInReach(player, "Modes/Challenge");
    player.Run(2);
    EXPECT_EQ(player.Look().scene, "Calendar");
    Looked(player, "calendar");
  });

  // The next day, with the gift as it ships: its pop-up, then a large, hard game, which is timed.
  std::filesystem::remove(setup.extraAssets / kNoDailyGift);
  setup.now = *setup.now + std::chrono::days(1);
  Launch([](Player& player) {
    ASSERT_TRUE(AwaitPopUp(player, "DailyGiftPopUp"));
    player.Run(0.5);
    Looked(player, "gift");
    player.TapButton("Current/Buttons/Claim");
    TapWhenInReach(player, "ChestPopUp/SafeArea/Chest", 8);
    for (int i = 0; i < 80 && !player.Look().popups.empty(); ++i) player.Run(0.1);
    if (player.Look().scene == "Game") {
      AwaitPlayable(player);
      player.Back();
      player.Run(2);
    }
    TapWhenInReach(player, "Modes/Custom");
    player.Run(1);
    // The pop-up offers each choice but the one it holds.
    for (const char* choice : {"Sizes/Large", "Difficulties/Hard"}) {
      if (player.Look().FindButton(choice)) player.TapButton(choice);
    }
    player.TapButton("CustomDiffPopUp/SafeArea/Card/Start");
    AwaitPlayable(player);
    player.Run(1.5);
    Looked(player, "custom");
    TapWhenInReach(player, "Pause");
    player.Run(1);
    Looked(player, "custom-pause");
  });
}

TEST_P(ScreensTest, TheCardsAndTheOtherModesReadWell) {
  // A player in Germany is asked for consent, and this one for a rating at the second level.
  Describe(R"(, "country": "DE", "remoteConfig": {"PROGRESSION": {"THRLVL_RATE": "2"}})");
  const std::string language = std::get<0>(GetParam());
  Launch([&](Player& player) {
    for (int i = 0; i < 100 && !player.Look().FindButton("Answers/Answer1"); ++i) player.Run(0.1);
    player.Run(1);
    Looked(player, "consent");
    player.TapButton("Answers/Answer1");
    AnswerTheFirstQuestion(player);
    FindEveryWord(player);
    player.Run(1.5);
    player.TapButton("WinPopUp/SafeArea/Card/Continue");
    for (int i = 0; i < 60 && !player.Look().FindButton("Stars/Star4"); ++i) player.Run(0.1);
    player.Run(0.5);
    Looked(player, "review");
    player.TapButton("Stars/Star4");
    player.Run(0.3);
    Looked(player, "review-rated");
    player.TapButton("Card/No");
    AwaitPlayable(player);

    // Each mode's level, from the home screen.
    player.Back();
    player.Run(2);
    ASSERT_EQ(player.Look().scene, "Menu");
    // Only these languages have phrases; the others show no button that would lead nowhere.
    if (language == "en" || language == "es" || language == "fr") {
      TapWhenInReach(player, "Modes/Phrase");
      AwaitPlayable(player);
      Looked(player, "phrase");
      player.Back();
      player.Run(2);
    } else {
      EXPECT_FALSE(player.Look().FindButton("Modes/Phrase"));
    }
    TapWhenInReach(player, "Modes/Custom");
    player.Run(1.5);
    player.TapButton("CustomDiffPopUp/SafeArea/Card/Start");
    AwaitPlayable(player);
    Looked(player, "custom");
    player.Back();
    player.Run(2);
    TapWhenInReach(player, "Modes/Challenge");
    player.Run(2);
    for (const auto& text : player.Look().texts) {
      if (text.path.find("Grid/Main/Weeks/") != std::string::npos && text.text == "10") {
        player.Tap(text.rect.Center());
        break;
      }
    }
    AwaitPlayable(player);
    Looked(player, "daily");
  });
}

TEST_P(ScreensTest, TheSendScreensToastStandsClearOfItsButtonsAndItsListTellsThatItScrolls) {
  Launch([](Player& player) {
    AnswerTheFirstQuestion(player);
    player.Back();
    player.Run(2);
    TapWhenInReach(player, "Modes/Send");
    player.Run(1.5);
    player.TapButton("RadaLinkPopUp/SafeArea/Card/Send");
    player.Run(0.6);
    const driver::View view = player.Look();
    const auto* message = view.FindText("Toast/SafeArea/Panel/Bubble/Message");
    ASSERT_NE(message, nullptr);
    // The bubble reaches past its text by less than the text's own height on every side.
    const int reach = message->rect.height;
    const auto& text = message->rect;
    for (const auto& button : view.buttons) {
      if (button.path.find("RadaLinkPopUp/") == std::string::npos) continue;
      const auto& box = button.rect;
      const bool apart =
          box.x + box.width <= text.x - reach || text.x + text.width + reach <= box.x ||
          box.y + box.height <= text.y - reach || text.y + text.height + reach <= box.y;
      EXPECT_TRUE(apart) << button.path;
    }
    Looked(player, "send-toast");

    const auto* bar = engine::World::Find<engine::ScrollBar>();
    ASSERT_TRUE(bar && bar->thumb);
    EXPECT_FALSE(bar->thumb->IsActive()) << "the add-word entry alone fits";
    for (const char* word : {"house", "tree", "river", "cloud", "apple"}) {
      player.TapButton("Rows/AddWord");
      player.Type(word);
    }
    player.TapButton("RadaLinkPopUp/SafeArea/Card/Name/Field");
    player.Run(0.5);
    EXPECT_TRUE(bar->thumb->IsActive()) << "six rows are more than the list shows";
    Looked(player, "send-words");
  });
}

TEST_P(ScreensTest, WhatIsNewReadsWell) {
  // A profile of a version from before the ranks.
  Launch([](Player& player) {
    player.Run(2);
    game::Profile& old = *game::Profile::instance();
    old.VersionCode = 4;
    old.Save();
  });
  Launch([](Player& player) {
    for (int i = 0; i < 50 && !player.Look().FindButton("NewVersionPopUp/SafeArea/Card/Continue");
         ++i) {
      player.Run(0.1);
    }
    player.Run(1);
    EXPECT_THAT(player.Look().popups, Contains("NewVersionPopUp"));
    Looked(player, "new-version");
  });
}

INSTANTIATE_TEST_SUITE_P(, ScreensTest,
                         testing::Combine(testing::Values("en", "es", "fr", "de", "pt", "ru"),
                                          testing::Values(Phone{360, 800}, Phone{540, 960},
                                                          Phone{768, 1024}, Phone{360, 800, true},
                                                          Phone{768, 1024, true})),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" + Named(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace journeys
