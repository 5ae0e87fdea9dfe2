#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using SplashTest = Journey;

/// The studio's clip is white around the logo; the splash scene beneath it is a meadow under sky.
bool IsWhite(engine::Rgba8 pixel) { return pixel.r > 240 && pixel.g > 240 && pixel.b > 240; }

TEST_F(SplashTest, TheStudiosClipPlaysBeforeTheMenu) {
  SetDevice(R"({"remoteConfig": {
    "SPLASH": {"splashMode": 2},
    "GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}
  }})");
  Launch([](Player& player) {
    player.Run(0.1);
    EXPECT_FALSE(IsWhite(player.Shot().At(10, 10))) << "the clip has not begun";

    player.Run(2.9);
    const engine::Bitmap middle = player.Shot();
    EXPECT_TRUE(IsWhite(middle.At(10, 10)));
    EXPECT_FALSE(IsWhite(middle.At(middle.Width() / 2, middle.Height() / 2)));

    player.Run(1.5);
    const driver::View late = player.Look();
    EXPECT_EQ(late.scene, "Splash");
    const auto button = std::ranges::find_if(late.buttons, [](const driver::View::Button& found) {
      return found.path.ends_with("MoreGames");
    });
    ASSERT_NE(button, late.buttons.end());
    player.TapButton("MoreGames");
    player.Run(1.2);
    EXPECT_THAT(player.TakeOpened(), testing::ElementsAre(testing::StartsWith("https://"),
                                                          testing::StartsWith("market://")));

    // The clip is over, and its end animation too; the game goes on a second later.
    EXPECT_EQ(player.Look().scene, "Splash");
    for (int i = 0; i < 50 && player.Look().scene == "Splash"; ++i) player.Run(0.1);
    EXPECT_EQ(player.Look().scene, "Menu");
    player.Run(2);
    EXPECT_FALSE(IsWhite(player.Shot().At(10, 10)));
  });
}

TEST_F(SplashTest, ByDefaultThereIsNoClip) {
  Launch([](Player& player) {
    player.Run(0.5);
    EXPECT_FALSE(IsWhite(player.Shot().At(10, 10)));
    // Well before a clip would have ended.
    for (int i = 0; i < 25 && player.Look().scene == "Splash"; ++i) player.Run(0.1);
    EXPECT_NE(player.Look().scene, "Splash");
  });
}

}  // namespace
}  // namespace journeys
