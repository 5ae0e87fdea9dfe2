/*
 * Pairs each setting of the game flow with the text key under which the engine's field list
 * receives it.
 */
#include "GameFlow/GameBehaviour.h"

namespace game {

// The pairs are written by hand, so a new member of GameBehaviour is not listed until it gets a
// line here.
void GameBehaviour::ListFields(engine::FieldList& list) {
  list("VersionCode", VersionCode);
  list("default_Orientation", default_Orientation);
  list("WaitAfterAnimation", WaitAfterAnimation);
  // Each direction of travel has its own mode. By default this one is Sync and the six after it
  // are LoadingScreen.
  list("SplashToMenu_LoadingScreen", SplashToMenu_LoadingScreen);
  list("MenuToGame_LoadingScreen", MenuToGame_LoadingScreen);
  list("GameToMenu_LoadingScreen", GameToMenu_LoadingScreen);
  list("SplashToGame_LoadingScreen", SplashToGame_LoadingScreen);
  list("GameToGame_LoadingScreen", GameToGame_LoadingScreen);
  list("MenuToMenuLevels_LoadingScreen", MenuToMenuLevels_LoadingScreen);
  list("MenuLevelsToMenu_LoadingScreen", MenuLevelsToMenu_LoadingScreen);
  list("NewProfilePanel", NewProfilePanel);
  list("ForceNewProfile", ForceNewProfile);
  list("ForceNewSession", ForceNewSession);
  list("LevelWonThreshold", LevelWonThreshold);
  list("WinGameBehaviour", WinGameBehaviour);
  list("LoseGameBehaviour", LoseGameBehaviour);
  list("MergeWhenLoseBehaviour", MergeWhenLoseBehaviour);
  list("NextLevelBehaviour", NextLevelBehaviour);
  list("UseLevelSelector", UseLevelSelector);
  list("UseLevelSelector_Debug", UseLevelSelector_Debug);
  list("UseMenuLevels", UseMenuLevels);
  list("UseMenuLevels_Debug", UseMenuLevels_Debug);
  // Its type differs from that of WinGameBehaviour: here the value 0 is
  // ContinueUntilTileCompleted, there it is ContinueToNextLevel.
  list("WinGameBehaviourMenuLevels", WinGameBehaviourMenuLevels);
  list("UnlockTileMode", UnlockTileMode);
  list("UnlockLevelMode", UnlockLevelMode);
  list("xStars", xStars);
  list("SaveAbortedLevelsOnHistory", SaveAbortedLevelsOnHistory);
  list("SessionPersists", SessionPersists);
  list("AutoLevelFinished", AutoLevelFinished);
  list("PlayButtonTakesToGame", PlayButtonTakesToGame);
  list("BackButtonTakesToMenu", BackButtonTakesToMenu);
  list("BackFromGameDiscardsSession", BackFromGameDiscardsSession);
  list("ButtonToMap", ButtonToMap);
  list("Game_VersionCode", Game_VersionCode);
  list("FixDiscrepancy", FixDiscrepancy);
  list("EndGame_SceneToLoad", EndGame_SceneToLoad);
  list("EndGame_Behaviour", EndGame_Behaviour);
  list("EndGame_RemoveMapButton", EndGame_RemoveMapButton);
  list("AvoidMenuScene", AvoidMenuScene);
  // The raw flag is listed, not the result of Infinite_Levels(). With the defaults, this flag and
  // UseMenuLevels are both true, so that method returns false.
  list("_infinite_Levels", _infinite_Levels);
}

}  // namespace game
