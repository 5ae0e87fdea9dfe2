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
  static bool Open(const driver::View& view, std::string_view popUp) {
    return std::ranges::count(view.popups, popUp) > 0;
  }
  static bool Showing(const driver::View& view) { return Open(view, "NewVersionPopUp"); }
  static bool Asked(const driver::View& view) { return Open(view, "CMPPopUp"); }

  /// Up to five seconds for the pop-up to open; what the screen shows then.
  static driver::View AwaitOpen(Player& player, std::string_view popUp) {
    driver::View view = player.Look();
    for (int wait = 0; wait < 50 && !Open(view, popUp); ++wait) {
      player.Run(0.1);
      view = player.Look();
    }
    return view;
  }

  /// A first launch whose profile is then made as a version from before the ranks left it.
  void LaunchAnOldVersion() {
    Launch([](Player& player) {
      player.Run(2);
      game::Profile& old = *game::Profile::instance();
      old.VersionCode = 4;
      old.Save();
    });
  }

  /// Keeps a picture where SHOTS names a folder, for a person to look at.
  static void Keep(Player& player, const std::string& name) {
    if (const char* folder = std::getenv("SHOTS")) {
      driver::Answer(player, "shot " + std::string(folder) + "/" + name + ".png");
    }
  }
};

TEST_F(NewVersionTest, AnOldProfileSeesWhatIsNewOnceAndTheGameStartsBehindIt) {
  LaunchAnOldVersion();
  Launch([](Player& player) {
    driver::View view = AwaitOpen(player, "NewVersionPopUp");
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

TEST_F(NewVersionTest, InTheEUWhatIsNewComesFirstAndThePrivacyQuestionAfterIt) {
  LaunchAnOldVersion();
  SetDevice(R"({"language": "en", "country": "DE"})");
  Launch([](Player& player) {
    driver::View view = AwaitOpen(player, "NewVersionPopUp");
    ASSERT_TRUE(Showing(view));
    // Long enough for the question to have come, were it not waiting.
    player.Run(3);
    EXPECT_FALSE(Asked(player.Look())) << "the two cards lie one on the other";

    player.TapButton("NewVersionPopUp/SafeArea/Card/Continue");
    view = AwaitOpen(player, "CMPPopUp");
    ASSERT_TRUE(Asked(view));
    EXPECT_FALSE(Showing(view));
    EXPECT_EQ(view.scene, "Splash") << "the game waits for the answer";
    player.Run(1);
    Keep(player, "new-version-then-privacy");
    player.TapButton("Answers/Answer1");
    player.Run(4);
    view = player.Look();
    EXPECT_FALSE(Asked(view));
    EXPECT_NE(view.scene, "Splash");
  });
}

}  // namespace
}  // namespace journeys
