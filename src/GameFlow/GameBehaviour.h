#pragma once

#include <string>

#include "GameFlow/GameBehaviourEnums.h"
#include "GameFlow/LoadingMode.h"
#include "core/Screen/Orientation.h"
#include "engine/scenes/Settings.h"

namespace game {

/// The settings of the game flow: how the player moves between scenes and through the levels.
struct GameBehaviour final : engine::Settings {
  static constexpr auto GameBehaviour_ResLocation = "GameBehaviour";

  /// The layout of the profile that this game expects; -1 accepts any.
  int VersionCode = 0;
  Orientation default_Orientation = Orientation::Portrait;
  /// Seconds from the end of the splash to the first screen.
  float WaitAfterAnimation = 1;

  LoadingMode SplashToMenu_LoadingScreen = LoadingMode::Sync;
  LoadingMode MenuToGame_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode GameToMenu_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode SplashToGame_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode GameToGame_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode MenuToMenuLevels_LoadingScreen = LoadingMode::LoadingScreen;
  LoadingMode MenuLevelsToMenu_LoadingScreen = LoadingMode::LoadingScreen;

  bool NewProfilePanel = true;
  /// These two have no effect.
  bool ForceNewProfile = false;
  bool ForceNewSession = false;

  /// How much of a level must be beaten to win it, from 0 to 1.
  float LevelWonThreshold = 1;
  WinGameBehaviourEnum WinGameBehaviour = WinGameBehaviourEnum::ContinueToNextLevel;
  LoseGameBehaviourEnum LoseGameBehaviour = LoseGameBehaviourEnum::BackToMenu;
  MergeWhenLoseGameBehaviourEnum MergeWhenLoseBehaviour =
      MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
  NextLevelBehaviourEnum NextLevelBehaviour = NextLevelBehaviourEnum::MostRecentSession;

  bool UseLevelSelector = true;
  bool UseLevelSelector_Debug = false;
  /// Levels are picked on a map, where they are grouped in tiles.
  bool UseMenuLevels = true;
  bool UseMenuLevels_Debug = false;
  WinGameBehaviourMenuLevelsEnum WinGameBehaviourMenuLevels =
      WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted;
  UnlockTileModeEnum UnlockTileMode = UnlockTileModeEnum::AllStars;
  UnlockLevelModeEnum UnlockLevelMode = UnlockLevelModeEnum::NextLevel;
  /// With XStars, how many won levels of a tile open the next.
  int xStars = 0;

  bool SaveAbortedLevelsOnHistory = true;
  /// A level that is left half-way can be resumed.
  bool SessionPersists = true;
  bool AutoLevelFinished = false;
  bool PlayButtonTakesToGame = false;
  bool BackButtonTakesToMenu = false;
  bool BackFromGameDiscardsSession = false;
  ButtonToMapEnum ButtonToMap = ButtonToMapEnum::DisabledOnFirstPlay;
  std::string Game_VersionCode;
  /// What to do when the saved session is not of the level that the profile has reached.
  FixProfileSessionDiscrepancy FixDiscrepancy = FixProfileSessionDiscrepancy::MatchProfileToSession;

  EndGameBehaviourSceneLoadEnum EndGame_SceneToLoad = EndGameBehaviourSceneLoadEnum::NextLevel;
  EndGameBehaviourEnum EndGame_Behaviour = EndGameBehaviourEnum::LoadLevel0;
  bool EndGame_RemoveMapButton = false;
  bool AvoidMenuScene = false;
  bool _infinite_Levels = true;

  /// A map has an end, so levels on one are never infinite.
  bool Infinite_Levels() const { return _infinite_Levels && !UseMenuLevels; }

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
