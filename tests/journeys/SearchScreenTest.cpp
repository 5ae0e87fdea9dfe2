// The search for an opponent, as the match pop-up shows it, with a photo from a web server.

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "journeys/Journey.h"
#include "screens/Multiplayer/SearchScreenUI.h"
#include "support/LoopbackServer.h"

namespace journeys {
namespace {

using driver::Player;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// A round head and shoulders on a warm ground, as a player's own photo might be.
std::string PhotoPng() {
  constexpr int kSide = 192;
  engine::Bitmap photo(kSide, kSide, {0xFF, 0xB3, 0xA7, 0xFF});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Inside or on the ellipse centred at (cx, cy) with half-axes rx and ry: near(96, 78, 36,
      // 40) still holds at (132, 78), where dx is 1 and dy is 0, and fails at x = 133.
      const auto near = [&](double cx, double cy, double rx, double ry) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
      };
      // The head fills rows 38 to 118. The shoulders' circle would begin at row 126 and its centre
      // lies below the picture, so only its upper part shows; y > 130 cuts that flat and keeps
      // rows 119 to 130 as plain ground between the two.
      if (near(96, 78, 36, 40) || (y > 130 && near(96, 196, 70, 70))) {
        photo.At(x, y) = {0x8A, 0x4B, 0x3C, 0xFF};
      }
    }
  }
  return engine::EncodePng(photo);
}

class SearchScreenTest : public Journey {
 protected:
  SearchScreenTest() {
    SetDevice(
        R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  }

  static std::vector<std::string> Texts(const driver::View& view) {
    std::vector<std::string> texts;
    for (const auto& text : view.texts) texts.push_back(text.text);
    return texts;
  }

  // A member, so that it goes on answering for the whole of the launch and its requests can be
  // read from inside it.
  const support::LoopbackServer server{{"/marta.png", {.body = PhotoPng()}}};
};

TEST_F(SearchScreenTest, TheSearchRunsUntilAnOpponentIsFoundAndThenOffersToStart) {
  Launch([&](Player& player) {
    player.Run(4);
    // The scene is loaded by name rather than reached through the menus, and gets half a second
    // before its screen is looked up.
    engine::Scenes::Load("SearchScreenTest");
    player.Run(0.5);
    const auto screen = engine::World::Find<game::SearchScreenUI>();
    ASSERT_TRUE(screen);
    game::ZelkorUser me;
    me.UserId = "marta-7";
    me.Username = "Marta";
    me.PhotoURL = server.Url("/marta.png");
    game::GameFlow_Template::i()->Profile->User = me;
    screen->Initialize(me);
    player.Run(1);
    SaveShot(player, "search");
    driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    EXPECT_THAT(Texts(view), Contains("Finding an opponent"));
    EXPECT_THAT(Texts(view), Contains("Marta"));
    EXPECT_EQ(view.FindButton("Start"), nullptr);
    // Exactly one request: a second fetch of the photo would fail here just as a missing one
    // would.
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/marta.png"));

    auto opponent = std::make_shared<game::ZelkorUser>();
    opponent->UserId = "zoe-3";
    opponent->Username = "Zoe";
    // The test hands the screen its match directly, with an opponent who has a name but no photo
    // address.
    screen->OnMatchDataChange(
        game::MatchData("m1", "en", opponent, {}, game::MatchState::OPEN, true));
    player.Run(1);
    SaveShot(player, "search-found");
    view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    EXPECT_THAT(Texts(view), Contains("Zoe"));
    EXPECT_THAT(Texts(view), Not(Contains("Finding an opponent")));
    EXPECT_NE(view.FindButton("Start"), nullptr);
  });
}

}  // namespace
}  // namespace journeys
