// The tutorial overlay in the real game: it opens over the test screen, lets a tap through only at
// its hole, closes from its finish button, and the profile remembers it.

#include <fmt/format.h>

#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "journeys/Journey.h"
#include "screens/Tutorial/Tutorial.h"

namespace journeys {
namespace {

using driver::Player;
using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Works on the TutorialTest scene, where a tapped button leaves its trace in an object of its own
// that becomes active.
class TutorialTest : public Journey {
 protected:
  TutorialTest() {
    SetDevice(
        R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  }

  // The marks are inactive until their button is tapped, so the search has to include inactive
  // objects or it would find none to ask. The name must exist in the scene.
  static bool Tapped(const char* name) {
    return engine::World::FindNamed(name, engine::Search::IncludeInactive)->IsActive();
  }

  // The last part of each listed button's path: "A/B/Play" gives "Play". A path without a slash is
  // kept whole, since npos + 1 is 0.
  static std::vector<std::string> Reachable(Player& player) {
    std::vector<std::string> names;
    for (const auto& button : player.Look().buttons) {
      names.push_back(button.path.substr(button.path.rfind('/') + 1));
    }
    return names;
  }
};

TEST_F(TutorialTest, TheOverlayLetsTouchesThroughOnlyAtItsHoleAndIsRememberedOnceFinished) {
  Launch([](Player& player) {
    player.Run(4);
    engine::Scenes::Load("TutorialTest");
    player.Run(1);
    const driver::View before = player.Look();
    EXPECT_THAT(Reachable(player), UnorderedElementsAre("Play", "Daily", "Custom"));
    // Both places are noted now, because the overlay takes these buttons off the list and they
    // could not be looked up later.
    const engine::Vec2 dailyAt = before.FindButton("Daily")->rect.Center();
    const engine::Vec2 customAt = before.FindButton("Custom")->rect.Center();
    game::Tutorial* tutorial = game::Tutorial::GetTutorial("TutorialTest");
    ASSERT_TRUE(tutorial);

    tutorial->StartTutorial({}, {});
    // While it comes in, nothing can be touched.
    player.Run(0.1);
    EXPECT_THAT(Reachable(player), IsEmpty());
    // Pictures are taken 0.45 and 1.6 seconds after the start, the first with the overlay still on
    // its way in.
    player.Run(0.35);
    SaveShot(player, "tutorial-opening");
    player.Run(1.15);
    SaveShot(player, "tutorial");
    const driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    // Play lies in the hole and Close belongs to the overlay; Daily and Custom are covered.
    EXPECT_THAT(Reachable(player), UnorderedElementsAre("Play", "Close"));

    // Under the overlay the other buttons are where they were, and a tap there reaches nothing.
    const auto* play = view.FindButton("Play");
    ASSERT_TRUE(play);
    player.Tap(dailyAt);
    player.Tap(customAt);
    player.Run(0.5);
    EXPECT_FALSE(Tapped("DailyTapped"));
    EXPECT_FALSE(Tapped("CustomTapped"));
    // The counterpart of the two taps before it: the same kind of tap does arrive at the hole, so
    // their silence is the overlay's doing. It does not end the tutorial either; that is left to
    // Close.
    player.Tap(play->rect.Center());
    player.Run(0.5);
    EXPECT_TRUE(Tapped("PlayTapped"));
    EXPECT_TRUE(tutorial->isActive());

    player.TapButton("Close");
    player.Run(1.5);
    EXPECT_FALSE(tutorial->isActive());
    EXPECT_THAT(Reachable(player), UnorderedElementsAre("Play", "Daily", "Custom"));
    // Finishing must also reach the saved profile, under the tutorial's own name.
    EXPECT_THAT(player.Profile().At("_TutorialsCompleted").AsArray(),
                Contains(engine::Json("TutorialTest")));
    EXPECT_THAT(player.Look().problems, IsEmpty());
  });
}

/// Each language on a phone of its own.
class TutorialLanguageTest : public TutorialTest,
                             public testing::WithParamInterface<const char*> {};

TEST_P(TutorialLanguageTest, TheOverlayReadsWell) {
  // The base constructor has already set English, so the language is set again here, before Launch
  // starts the game.
  SetDevice(fmt::format(
      R"({{"language": "{}", "remoteConfig": {{"GAME_FLOW": {{"NO_SESSION_FIRST_SCREEN": 1}}}}}})",
      GetParam()));
  Launch([](Player& player) {
    player.Run(4);
    engine::Scenes::Load("TutorialTest");
    player.Run(1);
    game::Tutorial::GetTutorial("TutorialTest")->StartTutorial({}, {});
    player.Run(1.5);
    const driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    const auto* text = view.FindText("Label/Text");
    ASSERT_TRUE(text);
    // A label left without words could pass the check for problems, so the text itself is looked
    // at.
    EXPECT_FALSE(text->text.empty());
    SaveShot(player, fmt::format("tutorial-{}", GetParam()));
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialLanguageTest,
                         testing::Values("en", "es", "fr", "de", "pt", "ru"));

}  // namespace
}  // namespace journeys
