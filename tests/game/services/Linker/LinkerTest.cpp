/*
 * Checks how a link button opens an app address first and a browser address after a wait, unless
 * the game was paused or lost focus in between. The settings are written as an asset before the
 * module starts, and game time is then run past the wait of two seconds. What was opened is taken
 * from a list that empties as it is read, so an expectation covers what came since the last one.
 */
#include "engine/objects/Actions.h"
#include "game/GameTest.h"
#include "services/Linker/Linker.h"
#include "services/Linker/LinkerInitialize.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkerTest : public GameTest {
 protected:
  Linker_Template& StartLinker() {
    WriteAsset("settings/LinkerSettings.json", R"({"$type": "LinkerSettings", "WaitForSecond": 2,
      "AndroidInAppPreURL": "market://id=", "AndroidInAppBundleId": "game",
      "FBInAppPreURL": "https://a/", "FBInAppPostURL": "page", "FBBrowserURL": "https://b/",
      "TWInAppURL": "https://c/", "TWUsername": "user", "TwitterBrosserURL": "https://d/",
      "AndroidBrowserURL": "https://store/", "CookiesAndroid": "https://terms/"})");
    StartModules<LinkerInitialize>();
    return *Linker::i();
  }
};

TEST_F(LinkerTest, TheBrowserIsTriedOnceAfterTheWaitIfThePlayerIsStillThere) {
  Linker_Template& linker = StartLinker();
  linker.OPEN_MARKET_LINK();
  RunSeconds(1.9);
  // A second press during the wait opens nothing and does not start the wait again: the browser
  // still comes by 2.1 seconds after the first press. The cookies page opens at once and has no
  // second address.
  linker.OPEN_MARKET_LINK();
  linker.OPEN_COOKIES_LINK();
  EXPECT_THAT(TakeOpened(), ElementsAre("market://id=game", "https://terms/"));
  RunSeconds(0.2);
  EXPECT_THAT(TakeOpened(), ElementsAre("https://store/"));
  RunSeconds(5);
  EXPECT_THAT(TakeOpened(), IsEmpty());
}

TEST_F(LinkerTest, ButtonsOpenEachPageByItsOwnAddresses) {
  const engine::Handle<engine::Object> host = StartLinker().Owner();
  for (const char* action : {"OPEN_FB_LINK", "OPEN_TWITTER_LINK"}) {
    // Runs the method by its name, so renaming one of these methods breaks the action too.
    engine::Action{host, action, {}}.Run();
    // Longer than the wait, so the browser page of the first button is open before the second is
    // pressed.
    RunSeconds(3);
  }
  EXPECT_THAT(TakeOpened(),
              ElementsAre("https://a/page", "https://b/", "https://c/user", "https://d/"));
}

TEST_F(LinkerTest, APauseOrALossOfFocusMeansThatTheFirstAddressOpened) {
  Linker_Template& linker = StartLinker();
  // The first pass pauses the game and the second takes its focus away. Either one alone must hold
  // back the browser, even though the game is back long before the wait ends.
  for (const bool pause : {true, false}) {
    linker.OPEN_MARKET_LINK();
    pause ? TheEngine().SetPaused(true) : TheEngine().SetFocused(false);
    TheEngine().SetPaused(false);
    TheEngine().SetFocused(true);
    RunSeconds(3);
    EXPECT_THAT(TakeOpened(), ElementsAre("market://id=game")) << pause;
  }
}

// Were the pause before the press still remembered, the browser address would be held back and a
// player without the store app would see nothing.
TEST_F(LinkerTest, AnEarlierTripToTheBackgroundDoesNotCount) {
  Linker_Template& linker = StartLinker();
  TheEngine().SetPaused(true);
  TheEngine().SetPaused(false);
  linker.OPEN_MARKET_LINK();
  RunSeconds(3);
  EXPECT_THAT(TakeOpened(), ElementsAre("market://id=game", "https://store/"));
}

// Expected addresses come from the loaded settings, so changing a page does not break this test.
// What it holds fast is that no app address is opened before them.
TEST_F(LinkerTest, TheShippedSocialLinksOpenOneWebPageEach) {
  StartModules<LinkerInitialize>();
  const LinkerSettings& settings = Linker::i()->settings();
  Linker::i()->OPEN_FB_LINK();
  RunSeconds(2);
  Linker::i()->OPEN_TWITTER_LINK();
  RunSeconds(2);
  EXPECT_THAT(TakeOpened(), ElementsAre(settings.FBBrowserURL, settings.TwitterBrosserURL));
}

// Unreadable settings are logged, but the module still counts as ready, so the start is not held
// up. Addresses then read as empty text, and an empty one is not opened.
TEST_F(LinkerTest, WithoutSettingsTheModuleIsReadyAndOpensNothing) {
  WriteAsset("settings/LinkerSettings.json", "broken");
  StartModules<LinkerInitialize>();
  EXPECT_THAT(TakeLog(), testing::Not(IsEmpty()));
  EXPECT_THAT(ZelkorController::ZelkorsReady, ElementsAre("Linker"));

  Linker::i()->OPEN_MARKET_LINK();
  Linker::i()->OPEN_COOKIES_LINK();
  RunSeconds(2);
  EXPECT_THAT(TakeOpened(), IsEmpty());
  EXPECT_EQ(Linker::i()->AndroidBrowserURL(), "");
}

}  // namespace
}  // namespace game
