/*
 * Follows a background picture from the manager's choice to the screen. The canvas holds two
 * images: a new picture fades in on "Incoming" and is then handed to "Shown", after which
 * "Incoming" is hidden again. Tests steer the choice through the static LastPickedSprite, which
 * has to be set before ChangeBG is called or the canvas is enabled. Loading screens, the time
 * scale, scene changes and a new player's profile can hold back or alter the fade, and the tests
 * run simulated time to see when the swap happens.
 */
#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "engine/scenes/Types.h"
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/SortingOrders.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sprites are compared by pointer throughout, so the checks rely on Load returning the same object
// for the same name.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  return engine::Resources::Load<engine::Sprite>("backgrounds/" + name);
}

/// A canvas that shows whatever LastPickedSprite holds, so that a test can choose the pick.
constexpr auto kCanvas = R"(
  {"name": "Back", "components": {
    "BackgroundCanvas": {"CopiesLastSprite": true, %s
      "background": "Shown", "BGARFitter": "Shown", "backgroundTransition": "Incoming",
      "BGARFitterTransition": "Incoming", "canvasGroupTransition": "Incoming"}},
   "children": [
     {"name": "Shown", "components": {"Image": {"sprite": "backgrounds/meadow"}, "AspectFitter": {}}},
     {"name": "Incoming", "components": {"Image": {}, "AspectFitter": {}, "CanvasGroup": {}}}]})";

class BackgroundCanvasTest : public GameTest {
 protected:
  /// Loads the canvas with these extra fields, and a manager with the shipped settings.
  void LoadCanvas(const std::string& fields = "") {
    // The manager must exist before the scene loads, and the pick must already match the meadow in
    // "Shown"; otherwise the canvas would begin a fade as soon as it came up.
    BackgroundCanvasManager::i();
    BackgroundCanvas::LastPickedSprite = Picture("meadow");
    std::string scene = kCanvas;
    // The fields land in front of "background", so a non-empty text has to end with a comma.
    scene.replace(scene.find("%s"), 2, fields);
    LoadObjects(scene);
  }
  static BackgroundCanvas& Canvas() { return At<BackgroundCanvas>("Back"); }
  static std::shared_ptr<engine::Sprite> Shown() { return At<engine::Image>("Back/Shown").sprite; }
  static float Alpha() { return At<engine::CanvasGroup>("Back/Incoming").alpha; }
  static bool IncomingShown() { return At("Back/Incoming").IsActive(); }

  /// Asks the canvas for a picture.
  static void Ask(const std::string& name) {
    BackgroundCanvas::LastPickedSprite = Picture(name);
    Canvas().ChangeBG();
  }
};

TEST_F(BackgroundCanvasTest, TheRankLevelPicksThePictureInTurn) {
  struct Case {
    int level;
    std::size_t count, index;
  };
  // Levels count from 1: level 3 of 3 gives index 2, and level 4 wraps round to (4 - 1) % 3 = 0.
  // Levels below 1 must be held at the first picture, since a remainder of a negative number would
  // not be a valid index. A count of 0 must not be divided by and gives 0.
  for (const auto [level, count, index] :
       {Case{1, 3, 0}, Case{3, 3, 2}, Case{4, 3, 0}, Case{0, 3, 0}, Case{-4, 3, 0}, Case{7, 1, 0},
        Case{5, 0, 0}}) {
    EXPECT_EQ(BackgroundCanvasManager::IndexFor(level, count), index) << level << " of " << count;
  }
}

TEST_F(BackgroundCanvasTest, TheManagerServesTheShippedPictures) {
  // Without a module loader, the first ask makes a manager of its own.
  EXPECT_TRUE(BackgroundCanvasManager::isInstanceNull());
  const auto manager = BackgroundCanvasManager::i();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->Owner().name, "_BACMANAGER");
  EXPECT_GE(manager->_settings->backgrounds.size(), 5u);
  // No rank track yet: level 0 shows the first picture.
  EXPECT_EQ(manager->GetCurrentBackgroundSprite(), Picture("meadow"));
  // The key is the reserved id, not the asset name, and its case matters: "Lake" finds the picture
  // whose asset is called "lake".
  EXPECT_EQ(manager->GetReservedBackground("Lake"), Picture("lake"));
  EXPECT_FALSE(manager->GetReservedBackground("lake"));
}

TEST_F(BackgroundCanvasTest, ADuplicateManagerRemovesOnlyItself) {
  LoadObjects(R"({"name": "First", "components": {"BackgroundCanvasManager": {}}},
                 {"name": "Loader", "components": {"Image": {}}})");
  At<BackgroundCanvasManager>("First").Initialize(nullptr);
  auto& second = At("Loader").Add<BackgroundCanvasManager>();
  second.Initialize(nullptr);
  // The removal is checked after frames have run, not straight after Initialize.
  RunFrames();
  // The duplicate shares its object with other components, so it has to take away itself and not
  // the whole object.
  EXPECT_TRUE(At("Loader").Get<engine::Image>());
  EXPECT_FALSE(At("Loader").Get<BackgroundCanvasManager>());
  EXPECT_EQ(BackgroundCanvasManager::i()->Owner().name, "First");
  EXPECT_FALSE(BackgroundCanvasManager::ApplicationIsQuitting);

  // The instance itself going ends the run's answers.
  At("First").Destroy();
  RunFrames();
  // Once the real instance is gone, asking yields null and does not build a new manager, unlike
  // the first ask of a run.
  EXPECT_FALSE(BackgroundCanvasManager::i());
}

TEST_F(BackgroundCanvasTest, ACrossFadeBringsInThePictureOverTwoSeconds) {
  LoadCanvas();
  EXPECT_EQ(Shown(), Picture("meadow"));
  EXPECT_FALSE(Canvas().isInTransition());

  Ask("lake");
  EXPECT_TRUE(Canvas().isInTransition());
  // Half of the two seconds gives an alpha near 0.5, and the tolerance absorbs whole frames. The
  // further 1.1 s bring the total to 2.1 s, just past the end.
  RunSeconds(1);
  EXPECT_TRUE(IncomingShown());
  EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
  EXPECT_EQ(Shown(), Picture("meadow"));
  RunSeconds(1.1);
  EXPECT_EQ(Shown(), Picture("lake"));
  EXPECT_FALSE(IncomingShown());
  // The alpha goes back to 0 so that the next fade starts from a transparent picture.
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(Canvas().isInTransition());
  // The fitter has to take over the new picture's proportions together with the sprite, or the
  // lake would be shown in the meadow's shape.
  EXPECT_FLOAT_EQ(At<engine::AspectFitter>("Back/Shown").aspectRatio, 0.75f);

  // The picture that is shown already changes nothing.
  Ask("lake");
  EXPECT_FALSE(Canvas().isInTransition());
}

TEST_F(BackgroundCanvasTest, PicturesAskedForDuringACrossFadeFollowInOrder) {
  LoadCanvas();
  Ask("lake");
  RunSeconds(0.5);
  Ask("snowy");
  Ask("lake");  // what is coming in already
  Ask("autumn");
  // Recording each change of "Shown" proves the order and also that the second request for the
  // lake was dropped, though the snowy picture had been queued in between. Three fades of two
  // seconds need 6 s, and the loop allows 8 s at 60 frames a second.
  std::vector<std::shared_ptr<engine::Sprite>> shown{Shown()};
  for (int frame = 0; frame < 60 * 8; ++frame) {
    RunFrames();
    if (Shown() != shown.back()) shown.push_back(Shown());
  }
  EXPECT_THAT(shown,
              ElementsAre(Picture("meadow"), Picture("lake"), Picture("snowy"), Picture("autumn")));
}

TEST_F(BackgroundCanvasTest, AnInstantCanvasSwapsAtOnce) {
  LoadCanvas(R"("InstantChange": true,)");
  Ask("seaside");
  // No frame runs between the request and this check, so the swap must happen inside ChangeBG
  // itself.
  EXPECT_EQ(Shown(), Picture("seaside"));
  EXPECT_FALSE(Canvas().isInTransition());
}

TEST_F(BackgroundCanvasTest, ACrossFadeWaitsForTheLoadingScreenAndHoldsWhileTimeStands) {
  LoadCanvas();
  LoadingScreenManager_Template::InLoadingScreen = true;
  Ask("lake");
  // Three seconds would be enough for a whole fade, so an unchanged picture shows that the fade
  // has not begun, rather than that it is slow.
  RunSeconds(3);
  EXPECT_FALSE(IncomingShown());
  EXPECT_EQ(Shown(), Picture("meadow"));

  LoadingScreenManager_Template::InLoadingScreen = false;
  // About 0.5 / 2 = 0.25 of the fade is done here, well clear of the 0.1 checked below.
  RunSeconds(0.5);
  const float held = Alpha();
  EXPECT_GT(held, 0.1f);
  // With the scale at 0 the fade must keep its alpha, neither finishing nor starting over, and
  // then carry on from there once time moves again.
  engine::Time::SetScale(0);
  RunSeconds(3);
  EXPECT_EQ(Alpha(), held);
  engine::Time::SetScale(1);
  RunSeconds(2);
  EXPECT_EQ(Shown(), Picture("lake"));
}

TEST_F(BackgroundCanvasTest, TheFirstCrossFadeIsShortAndDoesNotWait) {
  LoadCanvas(R"("DoFirstTransition": true,)");
  LoadingScreenManager_Template::InLoadingScreen = true;
  Ask("lake");
  // The first fade is over within 0.6 s although the loading flag is still set.
  RunSeconds(0.6);
  EXPECT_EQ(Shown(), Picture("lake"));
  EXPECT_TRUE(BackgroundCanvas::IsFirstTransitionDone);

  // The flag must be cleared now, because later fades do wait for it. The next one also takes the
  // usual two seconds: unfinished after 1 s, done after 2.1 s.
  LoadingScreenManager_Template::InLoadingScreen = false;
  Ask("snowy");
  RunSeconds(1);
  EXPECT_EQ(Shown(), Picture("lake"));
  RunSeconds(1.1);
  EXPECT_EQ(Shown(), Picture("snowy"));
}

TEST_F(BackgroundCanvasTest, ACanvasDeactivatedMidFadeFinishesTheSwap) {
  LoadCanvas();
  Ask("lake");
  Ask("snowy");
  RunSeconds(0.5);
  // Deactivating completes the fade under way, so the lake is shown, and drops the queued snowy
  // picture. Were it kept, the 2.1 s after enabling would not be enough to reach the autumn one.
  At("Back").SetActive(false);
  EXPECT_EQ(Shown(), Picture("lake"));
  EXPECT_FALSE(Canvas().isInTransition());

  // Enabled again it picks afresh and can cross-fade.
  BackgroundCanvas::LastPickedSprite = Picture("autumn");
  At("Back").SetActive(true);
  EXPECT_TRUE(Canvas().isInTransition());
  RunSeconds(2.1);
  EXPECT_EQ(Shown(), Picture("autumn"));
}

TEST_F(BackgroundCanvasTest, AKeptCanvasHidesTheIncomingPictureAtAChangeOfScene) {
  LoadCanvas(R"("dontDestroyOnLoad": true,)");
  Ask("lake");
  RunSeconds(0.5);
  EXPECT_TRUE(IncomingShown());
  GEvent_GF_SceneChange change;
  change.sceneName = "Game";
  change.FireEvent();
  // The incoming picture vanishes while the event is being handled, but the change itself is not
  // lost: the lake still takes its place afterwards.
  EXPECT_FALSE(IncomingShown());
  RunSeconds(2);
  EXPECT_EQ(Shown(), Picture("lake"));
  EXPECT_FALSE(Canvas().isInTransition());
}

TEST_F(BackgroundCanvasTest, ACanvasOfTheFirstSceneLooksAgainOnceTheManagerIsThere) {
  // The scene is put together by hand because LoadCanvas would create the manager first, and this
  // case needs a canvas that comes up without one.
  std::string scene = kCanvas;
  scene.replace(scene.find("%s"), 2, R"("dontDestroyOnLoad": true,)");
  // The counts 24 and 18 are the exact lengths of the replaced texts; they must change along with
  // the wording in kCanvas.
  scene.replace(scene.find("\"CopiesLastSprite\": true"), 24, R"("CopiesLastSprite": false)");
  scene.replace(scene.find("backgrounds/meadow"), 18, "backgrounds/lake");
  LoadObjects(scene);
  RunSeconds(1);
  EXPECT_EQ(Shown(), Picture("lake"));
  EXPECT_FALSE(Canvas().isInTransition());

  // The modules have started: the change of scene that ends the first one brings in the pick.
  BackgroundCanvasManager::i();
  GEvent_GF_SceneChange change;
  change.sceneName = "Menu";
  change.FireEvent();
  RunSeconds(2.1);
  EXPECT_EQ(Shown(), Picture("meadow"));
  // A canvas that does not copy publishes its own pick here, where copying canvases can find it.
  EXPECT_EQ(BackgroundCanvas::LastPickedSprite, Picture("meadow"));
}

TEST_F(BackgroundCanvasTest, ACrossFadeOfNoTimeEndsAtOnce) {
  LoadCanvas(R"("transitionDuration": 0,)");
  Ask("lake");
  // Unlike InstantChange, a zero duration still goes through the fade, so it is given a few frames
  // to finish.
  RunFrames(3);
  EXPECT_EQ(Shown(), Picture("lake"));
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(Canvas().isInTransition());
}

TEST_F(BackgroundCanvasTest, ANewPlayerSeesThePictureOnceTheGameHasStarted) {
  // The scene below names GameFlow in JSON, so the type has to be registered before loading.
  engine::Types::Register<GameFlow>();
  BackgroundCanvasManager::i();
  LoadObjects(R"({"name": "Flow", "components": {"GameFlow": {}}})");
  auto& flow = At<GameFlow>("Flow");
  flow.Profile = std::make_shared<Profile>();
  ASSERT_TRUE(flow.Profile->NewProfile);
  BackgroundCanvas::LastPickedSprite = nullptr;
  std::string scene = kCanvas;
  scene.replace(scene.find("%s"), 2, R"("dontDestroyOnLoad": true,)");
  LoadObjects(scene);
  // Emptying the image makes an early picture visible to the check. The 3 s that follow exceed a
  // full fade, so an empty image means the canvas is holding back for the new profile.
  At<engine::Image>("Back/Shown").sprite = nullptr;
  RunSeconds(3);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Canvas().isInTransition());

  // No event is fired and ChangeBG is not called: the canvas has to notice the changed flag by
  // itself.
  flow.Profile->NewProfile = false;
  RunSeconds(2.2);
  // A copying canvas with nothing picked yet shows the manager's pick, and stores nothing.
  EXPECT_EQ(Shown(), Picture("meadow"));
  EXPECT_FALSE(BackgroundCanvas::LastPickedSprite);
}

TEST_F(BackgroundCanvasTest, ASwitcherShowsAReservedPicture) {
  BackgroundCanvasManager::i();
  LoadObjects(R"(
    {"name": "Known", "components": {"Image": {}, "BackgroundSwitcher": {"backID": "Lake"}}},
    {"name": "Unknown", "components": {"Image": {"sprite": "backgrounds/meadow"},
                                       "BackgroundSwitcher": {"backID": "Moon"}}},
    {"name": "Bare", "components": {"BackgroundSwitcher": {"backID": "Lake"}}})");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Theme: Bare has no image")));
  EXPECT_EQ(At<engine::Image>("Known").sprite, Picture("lake"));
  // An id without a picture clears the authored meadow and disables the image, so no stale picture
  // stays on screen.
  EXPECT_FALSE(At<engine::Image>("Unknown").sprite);
  EXPECT_FALSE(At<engine::Image>("Unknown").IsEnabled());
}

TEST_F(BackgroundCanvasTest, TheTitleStandsOnAKeptCanvasUnderEverything) {
  const auto splash = engine::Resources::ReadJson("scenes/Splash.json");
  ASSERT_TRUE(splash);
  // This points into the parsed document, so splash has to stay alive until the last check.
  const engine::Json* found = nullptr;
  for (const engine::Json& object : splash->At("objects").AsArray()) {
    if (object.At("components").Find("BackgroundCanvas")) found = &object.At("components");
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->At("Canvas").At("sortingOrder").AsInteger(), SortingOrder::Background);
  EXPECT_TRUE(found->At("BackgroundCanvas").At("dontDestroyOnLoad").AsBool());
}

}  // namespace
}  // namespace game
