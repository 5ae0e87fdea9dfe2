#include <algorithm>
#include <cstdlib>

#include "core/Profile/Profile.h"
#include "driver/Protocol.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::IsEmpty;

class NewVersionTest : public Journey {
 protected:
  static bool Showing(const driver::View& view) {
    return std::ranges::count(view.popups, "NewVersionPopUp") > 0;
  }

  /// Keeps a picture where SHOTS names a folder, for a person to look at.
  static void Keep(Player& player, const std::string& name) {
    if (const char* folder = std::getenv("SHOTS")) {
      driver::Answer(player, "shot " + std::string(folder) + "/" + name + ".png");
    }
  }
};

TEST_F(NewVersionTest, AnOldProfileSeesWhatIsNewOnceAndTheGameStartsBehindIt) {
  Launch([](Player& player) {
    player.Run(2);
    // As a version from before the ranks left it.
    game::Profile& old = *game::Profile::instance();
    old.VersionCode = 4;
    old.Save();
  });

  Launch([](Player& player) {
    driver::View view = player.Look();
    for (int wait = 0; wait < 50 && !Showing(view); ++wait) {
      player.Run(0.1);
      view = player.Look();
    }
    ASSERT_TRUE(Showing(view));
    player.Run(1);
    Keep(player, "new-version");
    view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    const auto* note = view.FindText("NewVersionPopUp/SafeArea/Card/Note");
    ASSERT_NE(note, nullptr);
    EXPECT_THAT(note->text, testing::StartsWith("Welcome back!"));

    // However long the player reads, the game waits.
    player.Run(20);
    view = player.Look();
    EXPECT_EQ(view.scene, "Splash");
    EXPECT_TRUE(Showing(view));

    player.TapButton("NewVersionPopUp/SafeArea/Card/Continue");
    player.Run(4);
    view = player.Look();
    EXPECT_FALSE(Showing(view));
    EXPECT_NE(view.scene, "Splash");
    EXPECT_EQ(player.Profile().At("VersionCode"), 21);
  });

  Launch([](Player& player) {
    for (int wait = 0; wait < 40; ++wait) {
      player.Run(0.1);
      EXPECT_FALSE(Showing(player.Look()));
    }
    player.Run(3);
    EXPECT_NE(player.Look().scene, "Splash");
  });
}

}  // namespace
}  // namespace journeys
