/*
 * Follows a level through the game flow: started or resumed, left, won, discarded, saved and
 * loaded again, with the scene changes and events each route raises. The fixture wires one flow to
 * a test profile and records scenes and session events in order, so a test can compare whole
 * sequences. Most checks turn on the current session, the profile's history and the two session
 * files, which have to agree: a finished level belongs in the history and must leave neither file
 * behind. Later tests cover the splash, the first custom game offered to a new player, the welcome
 * in the menu, and the flow made for a scene opened on its own.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/Splash/Canvas_Template.h"
#include "core/Modules/ZelkorController.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "game/gameplay/Session/LevelMakingTest.h"
#include "gameplay/Session/LevelSession.h"
#include "screens/Menu/MenuController_Template.h"
#include "services/RemoteConfig/Models/CustomGameStartDiff.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

using testing::ElementsAre;

// A flow with an empty history and a new session. Scenes and events are collected from
// construction on, so a test sees everything its own calls raise.
class GameFlowTest : public LevelMakingTest {
 protected:
  GameFlowTest() {
    // The settings and the profile are in place before the session is loaded, since the flow works
    // from both.
    flow.gameBehaviour->UseMenuLevels = false;
    flow.gameBehaviour->LevelWonThreshold = 0.5f;
    flow.Profile = profile;
    flow.LoadSession();
    GEvent_GF_SceneChange::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_SceneChange& e) { scenes.push_back(e.sceneName); });
    GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_PlayerGoesIntoNewSession&) { events += "new "; });
    GEvent_GF_OnBeforeFinishSession::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_OnBeforeFinishSession&) { events += "before "; });
    GEvent_GF_OnAfterFinishSession::RegisterListener(
        static_cast<const engine::Tracked*>(this),
        [this](const GEvent_GF_OnAfterFinishSession&) { events += "after "; });
  }

  // Looks on the disk, not in the live session, so it tells what a relaunch would find.
  bool Saved(const std::string& name) const {
    return std::filesystem::exists(DataFolder().Path() / name);
  }
  /// Every listed word found, and the level marked over, as the controller does.
  void Win() const {
    for (const auto& word : flow.CurrentSession->puzzle->Words) word->Found = true;
    flow.CurrentSession->FinishedSession = true;
  }

  // Another name for the pointer of the base fixture, not a second profile. A test that calls
  // Initialize reads flow.Profile instead, as the flow may then hold another one.
  const std::shared_ptr<Profile>& profile = player;
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  std::vector<std::string> scenes;
  // One word per event with a space after it, so a start and a finish read "new before after ".
  std::string events;
};

TEST_F(GameFlowTest, TheFirstLevelStartsSavedAndAWinIsPaidOnceAndLeavesNoFile) {
  // -1 names no level and leaves the choice to the flow: with an empty history that is level 1.
  flow.GoToGame(-1, LoadingMode::LoadingScreen);
  const auto first = flow.CurrentSession;
  EXPECT_EQ(first->Parameters.ID, 1);
  EXPECT_FALSE(first->NewSession);
  EXPECT_EQ(GameFlow::gameType(), GameType::Normal);
  EXPECT_THAT(scenes, ElementsAre("Game"));
  EXPECT_TRUE(Saved("SessionFile.dat"));
  EXPECT_TRUE(Saved("temp_SessionFile.dat"));

  Win();
  // Writes the won level out once more, so that finishing has files to delete and a leftover would
  // hold a level already won.
  first->Save();
  flow.FinishSession(false);
  EXPECT_EQ(events, "new before after ");
  EXPECT_FALSE(Saved("SessionFile.dat"));
  EXPECT_FALSE(Saved("temp_SessionFile.dat")) << "its twin would bring the level back";
  ASSERT_EQ(profile->LevelHistory.size(), 1u);
  EXPECT_EQ(profile->LevelHistory[0].Beated, 1);
  EXPECT_FALSE(profile->LevelHistory[0].LevelAborted);
  EXPECT_TRUE(flow.CurrentSession->NewSession);

  // A relaunch finds nothing to pay again.
  flow.LoadSession();
  EXPECT_TRUE(flow.CurrentSession->NewSession);
  // Finishing a session that never started adds nothing, so the history stays at one entry.
  flow.FinishSession(false);
  EXPECT_EQ(profile->LevelHistory.size(), 1u);
}

TEST_F(GameFlowTest, DiscardingASessionDeletesItsTwinToo) {
  // Both rounds must delete both files. Only the round with true adds to the history, which makes
  // one entry after two discards.
  for (const bool store : {true, false}) {
    flow.GoToGame(4, LoadingMode::LoadingScreen);
    ASSERT_TRUE(Saved("temp_SessionFile.dat"));
    flow.SessionDiscard(store);
    EXPECT_FALSE(Saved("SessionFile.dat")) << store;
    EXPECT_FALSE(Saved("temp_SessionFile.dat")) << store;
    EXPECT_TRUE(flow.CurrentSession->NewSession);
  }
  ASSERT_EQ(profile->LevelHistory.size(), 1u) << "only the stored one";
  EXPECT_TRUE(profile->LevelHistory[0].LevelAborted);
}

TEST_F(GameFlowTest, TheLiveLevelResumesInItsLanguageAndIsDroppedInAnother) {
  flow.GoToGame(3, LoadingMode::LoadingScreen);
  const auto live = flow.CurrentSession;
  // Asking for the level under way gives back the same session, and no second "new" is raised.
  flow.GoToGame(3, LoadingMode::LoadingScreen);
  EXPECT_EQ(flow.CurrentSession, live);
  EXPECT_EQ(events, "new ");

  // The session keeps the language it was made in. After the switch, the same level number no
  // longer matches it and a fresh session takes its place.
  Localization::ChangeLanguage(Language::Spanish);
  flow.GoToGame(3, LoadingMode::LoadingScreen);
  EXPECT_NE(flow.CurrentSession, live);
  EXPECT_EQ(flow.CurrentSession->Used_Lang, "ES");
  EXPECT_EQ(events, "new new ") << "a dropped level is not finished";
  EXPECT_TRUE(profile->LevelHistory.empty());

  // -2 leads to the menu instead of a level, and the Spanish session is dropped on the way.
  flow.GoToGame(-2, LoadingMode::LoadingScreen);
  EXPECT_EQ(scenes.back(), "Menu");
  EXPECT_TRUE(flow.CurrentSession->NewSession);
}

TEST_F(GameFlowTest, LeavingForTheMenuMarksOnlyAStartedLevelAndStoresNoEmptyOne) {
  flow.gameBehaviour->BackFromGameDiscardsSession = true;
  // Nothing has been started yet, so there is no level to mark or store; the flow still changes
  // the scene and the game type.
  flow.BackToMenu(true);
  EXPECT_FALSE(flow.CurrentSession->FinishedSession) << "a new session is no level left";
  EXPECT_TRUE(profile->LevelHistory.empty());
  EXPECT_EQ(scenes.back(), "Menu");
  EXPECT_EQ(GameFlow::gameType(), GameType::Menu);

  flow.GoToGame(2, LoadingMode::LoadingScreen);
  flow.BackToMenu(true);
  ASSERT_EQ(profile->LevelHistory.size(), 1u);
  EXPECT_EQ(profile->LevelHistory[0].Parameters.ID, 2);
  // Leaving with true counts the level as finished, so its entry is not an aborted one, unlike
  // that of a stored discard.
  EXPECT_FALSE(profile->LevelHistory[0].LevelAborted);
  EXPECT_FALSE(Saved("temp_SessionFile.dat"));
}

TEST_F(GameFlowTest, AKeptLevelComesBackAfterAPauseWithItsProgress) {
  flow.GoToGame(2, LoadingMode::LoadingScreen);
  flow.CurrentSession->puzzle->Words[0]->Found = true;
  // Progress is set in memory only. It has to reach the disk by the end of the pause for the load
  // below to bring it back.
  flow.CurrentSession->TimeTaken = 42;
  flow.BackToMenu(false);
  EXPECT_FALSE(flow.CurrentSession->FinishedSession) << "the level stays live";
  TheEngine().SetPaused(true);

  // Stands for a relaunch: the time and the found word now come from what was saved.
  flow.LoadSession();
  EXPECT_EQ(flow.CurrentSession->TimeTaken, 42);
  EXPECT_TRUE(flow.CurrentSession->puzzle->Words[0]->Found);
}

TEST_F(GameFlowTest, AReturningPlayerGoesBackIntoTheLevelAfterTheSplash) {
  int splashes = 0;
  GEvent_GF_AfterSplash::RegisterListener(static_cast<const engine::Tracked*>(this),
                                          [&](const GEvent_GF_AfterSplash&) { ++splashes; });
  flow.GoToGame(6, LoadingMode::LoadingScreen);
  const auto live = flow.CurrentSession;
  profile->NewProfile = false;
  // The last type played says Calendar, but the live level decides: the flow goes back into it and
  // the type becomes Normal.
  profile->LastGameTypePlayed = GameType::Calendar;
  flow.gameBehaviour->WaitAfterAnimation = 0.5f;
  flow.StartGame();
  // The wait is 0.5 seconds. After 0.4 the splash is still up; after 0.4 + 0.2 = 0.6 it has ended,
  // once.
  RunSeconds(0.4);
  EXPECT_EQ(splashes, 0);
  RunSeconds(0.2);
  EXPECT_EQ(splashes, 1);
  EXPECT_EQ(flow.CurrentSession, live);
  EXPECT_EQ(scenes.back(), "Game");
  EXPECT_EQ(GameFlow::gameType(), GameType::Normal);

  // In another language the level is not resumed: the next one starts.
  Localization::ChangeLanguage(Language::French);
  // Called directly, without the wait of StartGame, to take the same decision again in the other
  // language.
  flow.FinishSplash();
  EXPECT_NE(flow.CurrentSession, live);
  EXPECT_EQ(flow.CurrentSession->Used_Lang, "FR");
  EXPECT_EQ(scenes.back(), "Game");
}

TEST_F(GameFlowTest, ALevelMayBePlayedInASceneOfItsOwn) {
  EXPECT_TRUE(flow.IsGameScene("Game"));
  EXPECT_FALSE(flow.IsGameScene("Calendar")) << "no level is under way";
  // The third argument names the scene of this session. From here on "Calendar" counts as a game
  // scene, while "Game" did so without any session.
  flow.CurrentSession->StartSession(1, 2025, "Calendar");
  EXPECT_TRUE(flow.IsGameScene("Calendar"));
  EXPECT_FALSE(flow.IsGameScene("Menu"));
}

TEST_F(GameFlowTest, OtherScenesAreThoseOfNoRouteOfTheFlow) {
  for (const char* scene : {"Splash", "Menu", "LevelsMenu", "Game"}) {
    EXPECT_FALSE(flow.IsOtherScene(scene)) << scene;
  }
  // The empty name lies on no route either, so it counts as another scene and not as an error.
  for (const char* scene : {"Calendar", "LoadingScene", ""}) {
    EXPECT_TRUE(flow.IsOtherScene(scene)) << scene;
  }
}

TEST_F(GameFlowTest, TheSplashCanvasPlaysItsAnimationWhileTheDataLoadsAndSaysWhenItHasEnded) {
  WriteAsset("animators/SplashCanvas.json", R"({
    "bools": ["start"],
    "states": {
      "Idle": { "when": { "start": "Intro" } },
      "Intro": { "clip": { "length": 0.5, "events": [["end", "FinishAnimation"]] } }
    }})");
  // With the animator, the clip runs 0.5 seconds and its end event calls FinishAnimation, so 0.7
  // seconds are enough. Without one there is nothing to wait for.
  for (const bool animated : {true, false}) {
    LoadObjects(animated ? R"({ "name": "Canvas", "components": {
                               "Canvas_Template": {}, "Animator": { "machine": "SplashCanvas" } } })"
                         : R"({ "name": "Canvas", "components": { "Canvas_Template": {} } })");
    // The flag is static and outlives a canvas, so each round sets it: false where an animation is
    // to come, true where none is. Initialize must leave it as it is.
    Canvas_Template::AnimationFinished = !animated;
    flow.Initialize(flow.gameBehaviour, nullptr);
    EXPECT_EQ(Canvas_Template::AnimationFinished, !animated) << animated;
    RunSeconds(0.7);
    EXPECT_TRUE(Canvas_Template::AnimationFinished) << animated;
  }
}

TEST_F(GameFlowTest, ANewPlayerIsOfferedTheRemoteCustomGame) {
  struct Case {
    int startingDiff, size, diff;
  } cases[] = {{0, 0, 0}, {5, 1, 2}, {7, 2, 1}, {11, 2, 2}, {-4, 0, 0}};
  // StartingDiff counts from 0, three difficulties to a size: 5 = 1 * 3 + 2 gives size 1 and
  // difficulty 2, and 7 = 2 * 3 + 1 gives 2 and 1. Values outside 0 to 8 go to the nearest end, so
  // 11 gives 2 and 2, and -4 gives 0 and 0.
  for (const Case& c : cases) {
    auto start = std::make_shared<CustomGameStartDiff>();
    start->StartingDiff = c.startingDiff;
    RemoteConfigManager::Profile_RCSettings().RC_CustomGameDiff = start;
    // Empties the folder in each round. A profile saved by the round before would be loaded and
    // its player would no longer be new.
    std::filesystem::remove_all(DataFolder().Path());
    std::filesystem::create_directories(DataFolder().Path());
    flow.Initialize(flow.gameBehaviour, nullptr);
    ASSERT_TRUE(flow.Profile->NewProfile);
    EXPECT_EQ(flow.Profile->Custom_LastSize, c.size) << c.startingDiff;
    EXPECT_EQ(flow.Profile->Custom_LastDiff, c.diff) << c.startingDiff;
  }
}

// Counts the welcomes in place of showing a panel.
struct WelcomingMenu final : MenuController_Template {
  void ShowNewProfile(const Profile&) override { ++welcomes; }
  int welcomes = 0;
};

TEST_F(GameFlowTest, ANewPlayerReachingTheMenuIsWelcomedOnceInTheNextFrame) {
  for (const bool panel : {true, false}) {
    profile->NewProfile = true;
    flow.gameBehaviour->NewProfilePanel = panel;
    auto& menu = engine::Object::Create("Menu").Add<WelcomingMenu>();
    EXPECT_EQ(menu.welcomes, 0) << panel;
    // The mark is cleared as soon as the menu exists, even when the panel is switched off, while
    // the welcome itself waits for a later frame. A second MenuLoaded therefore finds no new
    // player.
    EXPECT_FALSE(profile->NewProfile);
    RunFrames(2);
    EXPECT_EQ(menu.welcomes, panel ? 1 : 0);
    flow.MenuLoaded();
    RunFrames(2);
    EXPECT_EQ(menu.welcomes, panel ? 1 : 0) << "only a new player is welcomed";
    // The menu goes before the next round makes its own, so that one menu at a time is there to be
    // welcomed.
    menu.Owner().Destroy();
    RunFrames(1);
  }
}

TEST_F(GameFlowTest, WithoutItsSettingsFileNoLevelIsWritten) {
  // Clears whatever the fixture left, so a session file found at the end could only come from this
  // flow.
  std::filesystem::remove_all(DataFolder().Path());
  std::filesystem::create_directories(DataFolder().Path());
  flow.Initialize(nullptr, nullptr);
  EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("GameBehaviour")));
  flow.GoToGame(2, LoadingMode::LoadingScreen);
  // The level can still be played without settings; it is only the writing that is left out, even
  // on SaveAndQuit.
  EXPECT_FALSE(flow.CurrentSession->NewSession);
  flow.SaveAndQuit();
  EXPECT_FALSE(Saved("SessionFile.dat"));
  EXPECT_FALSE(Saved("temp_SessionFile.dat"));
}

TEST_F(GameFlowTest, OnlyTheFlowThatServedTheRunMarksItsEnd) {
  GameFlow& second = engine::Object::Create("Second").Add<GameFlow>();
  (void)second;
  // Gives the second flow a frame to take effect: the first must still be the one that i()
  // returns, and the quitting flag must stay down.
  RunFrames(1);
  EXPECT_FALSE(GameFlow_Template::ApplicationIsQuitting);
  EXPECT_EQ(GameFlow_Template::i().Get(), &flow);
}

using TestingFlowTest = GameTest;

TEST_F(TestingFlowTest, AGameSceneOpenedOnItsOwnGetsAFlowOnceTheModulesAreReady) {
  EXPECT_FALSE(GameFlow_Template::i());
  // Until this is set, i() returns nothing. The first call after it makes the flow, and later
  // calls return the same one.
  ZelkorController::RequiredZelkorsReady = true;
  const auto flow = GameFlow_Template::i();
  ASSERT_TRUE(flow);
  EXPECT_EQ(GameFlow_Template::i(), flow);
  EXPECT_TRUE(GameFlow_Template::isThisInstanceTest);
  EXPECT_EQ(flow->Profile->ProfileName, "TESTING PROFILE");
  // Neither this profile nor the session below is saveable, which keeps the made-up progress apart
  // from a player's own.
  EXPECT_FALSE(flow->Profile->Saveable);
  EXPECT_EQ(flow->Profile->LevelHistory.size(), 11u);
  EXPECT_EQ(flow->Profile->LevelHistory.back().Parameters.ID, 7);
  EXPECT_EQ(flow->gameBehaviour->LoseGameBehaviour, LoseGameBehaviourEnum::RestartLevel);
  const auto& session = *flow->CurrentSession;
  EXPECT_EQ(session.Parameters.ID, 1);
  EXPECT_FALSE(session.NewSession || session.FinishedSession || session.Saveable);
}

}  // namespace
}  // namespace game
