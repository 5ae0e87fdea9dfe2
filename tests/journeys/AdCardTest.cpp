// The desktop's placeholder ads, as a player meets them: a full-screen one takes the screen from
// the game until it is closed, and a banner is a strip over the game.

#include <fmt/core.h>

#include "engine/tasks/Time.h"
#include "journeys/Journey.h"
#include "platform/AdMediation.h"

namespace journeys {
namespace {

using driver::Player;
using Format = platform::AdMediation::Format;

class AdCardTest : public Journey {
 protected:
  AdCardTest() {
    SetDevice(
        R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  }

  /// Stands in for the game's ad code, which asks for the ad.
  static void Show(Player& player, Format format) {
    platform::AdMediation& ads = platform::AdMediation::Current();
    ads.Load(format, "unit");
    player.Run(1);
    ASSERT_TRUE(ads.IsReady(format, "unit"));
    ads.Show(format, "unit", "journey", "");
  }
};

TEST_F(AdCardTest, AFullScreenAdStopsTheGameUntilItIsClosed) {
  Launch([&](Player& player) {
    player.Run(3);
    const std::string scene = player.Look().scene;
    Show(player, Format::Rewarded);
    const double before = engine::Time::RealElapsed();
    const std::uint64_t frame = engine::Time::Frame();

    player.Run(1);
    SaveShot(player, "ad-rewarded-counting");
    driver::View card = player.Look();
    EXPECT_THAT(card.popups, testing::ElementsAre("Ad"));
    EXPECT_TRUE(card.FindText("Ad/Card/Title"));
    EXPECT_FALSE(card.FindButton("Ad/Close"));
    EXPECT_TRUE(card.cells.empty());
    player.Back();
    player.Run(2.5);
    card = player.Look();
    SaveShot(player, "ad-rewarded-done");
    ASSERT_TRUE(card.FindButton("Ad/Close"));
    EXPECT_EQ(engine::Time::Frame(), frame) << "the game had frames under the card";

    player.TapButton("Ad/Close");
    const driver::View after = player.Look();
    EXPECT_EQ(after.scene, scene);
    EXPECT_THAT(after.popups, testing::Not(testing::Contains("Ad")));
    EXPECT_FALSE(after.FindText("Ad/Card/Title"));
    // A press's closing frames: the first counts the time away, as the engine clamps it.
    EXPECT_NEAR(engine::Time::RealElapsed() - before, engine::Engine::kLongestFrame + 1.0 / 60,
                1e-6);

    Show(player, Format::Interstitial);
    player.Run(0.5);
    SaveShot(player, "ad-interstitial");
    player.Back();
    EXPECT_THAT(player.Look().popups, testing::Not(testing::Contains("Ad")));
  });
}

TEST_F(AdCardTest, ABannerIsAStripOverTheGame) {
  Launch([&](Player& player) {
    player.Run(3);
    platform::AdMediation& ads = platform::AdMediation::Current();
    ads.CreateBanner("strip", platform::AdMediation::BannerPosition::BottomCenter);
    ads.ShowBanner("strip");
    player.Run(1);
    SaveShot(player, "ad-banner");
    const driver::View view = player.Look();
    const driver::View::Text* label = view.FindText("AdBanner/Strip/Label");
    ASSERT_TRUE(label);
    EXPECT_GT(label->rect.y, 800);
    EXPECT_TRUE(view.popups.empty());
    ads.HideBanner("strip");
    player.Run(0.1);
    EXPECT_FALSE(player.Look().FindText("AdBanner/Strip/Label"));
  });
}

}  // namespace
}  // namespace journeys
