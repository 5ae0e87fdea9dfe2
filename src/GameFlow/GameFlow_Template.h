#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GameFlow/GameBehaviour.h"
#include "GameFlow/GameType.h"
#include "GameFlow/LoadingMode.h"
#include "core/Profile/Profile.h"
#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

namespace game {

class LevelSession;

/// Owns the player's profile and the way between scenes, for the whole run. i() is empty until the
/// module "GameFlow: Data Load" has started.
class GameFlow_Template : public SingletonPersistant<GameFlow_Template> {
 public:
  /// Never null: a fresh record until the asset is loaded.
  std::shared_ptr<GameBehaviour> gameBehaviour = std::make_shared<GameBehaviour>();
  /// Null until Initialize has loaded it.
  std::shared_ptr<game::Profile> Profile;
  /// The normal game's level. Null only until the session is loaded; others may keep the one they
  /// found while the flow replaces it.
  std::shared_ptr<LevelSession> CurrentSession;
  engine::Signal<game::Profile&> OnProfileChanged;
  /// Raised once in each frame in which Back goes down, with whether a pop-up was open just before.
  /// Handlers run in the order in which they subscribed.
  engine::Signal<bool> OnAndroidBackButtonPress;
  /// Back reaches nobody while it is set.
  bool NoAndroidBack = false;
  /// The flow was made for a test, with a fresh profile that is never saved.
  static inline bool isThisInstanceTest = false;
  /// Set when the flow that served the run is destroyed; i() is empty from then on.
  static inline bool ApplicationIsQuitting = false;
  /// Whether the profile was new when the splash ended.
  bool wasNewProfile = false;
  /// The first pause of a run is not announced.
  bool IgnoreFirstPause = true;
  engine::Signal<> OnMenuSceneLoaded;
  engine::Signal<> OnMenuLevelsSceneLoaded;
  void FireOnMenuSceneLoaded() { OnMenuSceneLoaded.Emit(); }
  /// For the levels menu, which tells when it has started.
  void FireOnMenuLevelsSceneLoaded() { OnMenuLevelsSceneLoaded.Emit(); }

  static engine::Handle<GameFlow_Template> i();

  /// Unlike i(), this does not search the scenes.
  static bool isInstaceNull() { return !_instance; }

  /// Takes the settings, loads the player's data and calls back.
  void Initialize(std::shared_ptr<GameBehaviour> asset, const std::function<void()>& callback);

  /// Replaces the profile by a copy of this one, and saves it.
  void ModifyProfile(const game::Profile& modifiedProfile);
  /// Saves what must outlast the app. Runs when it is paused, since it may never come back, and
  /// when it quits.
  void SaveAndQuit();

  /// Negative until the database is loaded.
  int NumberOfLevels();

  int VersionCode() const { return gameBehaviour->VersionCode; }
  Orientation GB_Default_Orientation() const { return gameBehaviour->default_Orientation; }

  // Scenes and routes. ChangeScene is the one way to change scene.
  void ChangeScene(std::string_view sceneName, LoadingMode mode,
                   std::function<void()> callback = {});
  /// Starts or resumes a normal level: -1 the next one, -2 back to the menu, -3 back to the levels
  /// menu, 0 a level after the end of the game.
  virtual void GoToGame(int level_id, std::optional<LoadingMode> mode = std::nullopt);
  virtual void BackToMenu(bool Discard);
  virtual void BackToLevelsMenu(bool Discard);
  virtual void GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile,
                                 bool finalLevel, std::optional<LoadingMode> mode = std::nullopt);
  /// The menu scene has started.
  void MenuLoaded();
  /// Starts the wait after the splash, which then chooses the first screen.
  void StartGame();
  void FinishSplash();

  // The normal game's session.
  void LoadSession();
  void FinishSession(bool discardOldSession,
                     std::optional<engine::Vec2> WinButton_Reference_Position = std::nullopt);
  /// Deletes the session's files; with `Store` the session goes to the history and the profile is
  /// saved, without it the session is simply replaced.
  virtual void SessionDiscard(bool Store);
  virtual void SessionDispose(
      bool noUI, bool fromMenu,
      std::optional<engine::Vec2> WinButton_Reference_Position = std::nullopt);

  /// Adds the level to the history when it is due, and puts a new session in its place.
  void StoreSession();
  void CheckForDisposseSession_InMenu();

  /// In the data folder.
  static bool CheckIfSavedFile(std::string_view name);
  /// Deletes the file and its twin; answers whether the file was there.
  static bool DeleteSavedFile(std::string_view name);

  /// The game type being played; Menu while there is none.
  static GameType gameType() { return gameType_; }
  /// Also sets the profile's last game type, in memory.
  static void SetGameType(GameType type);

  // The settings, as the rest of the game reads them.
  float GB_LevelWonThreshold() const { return gameBehaviour->LevelWonThreshold; }
  WinGameBehaviourEnum GB_WinGameBehaviour() const { return gameBehaviour->WinGameBehaviour; }
  LoseGameBehaviourEnum GB_LoseGameBehaviour() const { return gameBehaviour->LoseGameBehaviour; }
  MergeWhenLoseGameBehaviourEnum GB_MergeWhenLoseBehaviour() const {
    return gameBehaviour->MergeWhenLoseBehaviour;
  }
  NextLevelBehaviourEnum GB_NextLevelBehaviour() const { return gameBehaviour->NextLevelBehaviour; }
  bool GB_UseLevelSelector() const { return gameBehaviour->UseLevelSelector; }
  bool GB_UseLevelSelector_Debug() const { return gameBehaviour->UseLevelSelector_Debug; }
  bool GB_UseLevelsMenu() const { return gameBehaviour->UseMenuLevels; }
  bool GB_UseMenuLevels_Debug() const { return gameBehaviour->UseMenuLevels_Debug; }
  WinGameBehaviourMenuLevelsEnum GB_WinGameBehaviourMenuLevels() const {
    return gameBehaviour->WinGameBehaviourMenuLevels;
  }
  UnlockTileModeEnum GB_UnlockTileMode() const { return gameBehaviour->UnlockTileMode; }
  UnlockLevelModeEnum GB_UnlockLevelMode() const { return gameBehaviour->UnlockLevelMode; }
  int GB_xStars() const { return gameBehaviour->xStars; }
  bool GB_SaveAbortedLevelsOnHistory() const { return gameBehaviour->SaveAbortedLevelsOnHistory; }
  bool GB_SessionPersists() const { return gameBehaviour->SessionPersists; }
  bool GB_AutoLevelFinished() const { return gameBehaviour->AutoLevelFinished; }
  bool GB_PlayButtonTakesToGame() const { return gameBehaviour->PlayButtonTakesToGame; }
  bool GB_BackButtonTakesToMenu() const { return gameBehaviour->BackButtonTakesToMenu; }
  bool GB_BackFromGameDiscardsSession() const { return gameBehaviour->BackFromGameDiscardsSession; }
  ButtonToMapEnum GB_ButtonToMap() const { return gameBehaviour->ButtonToMap; }
  const std::string& GB_Game_VersionCode() const { return gameBehaviour->Game_VersionCode; }
  FixProfileSessionDiscrepancy GB_FixProfileSessionDiscrepancy() const {
    return gameBehaviour->FixDiscrepancy;
  }
  EndGameBehaviourSceneLoadEnum GB_EndGame_SceneToLoad() const {
    return gameBehaviour->EndGame_SceneToLoad;
  }
  EndGameBehaviourEnum GB_EndGame_Behaviour() const { return gameBehaviour->EndGame_Behaviour; }
  bool GB_EndGame_RemoveMapButton() const { return gameBehaviour->EndGame_RemoveMapButton; }
  bool GB_AvoidMenuScene() const { return gameBehaviour->AvoidMenuScene; }
  bool GB_Infinite_Levels() const { return gameBehaviour->Infinite_Levels(); }

  // Events of the bus, a new one each time.
  static void FireOnPlayerGoesIntoNewSession(GameType type);
  static void FireOnBeforeFinishSession(GameType type);
  static void FireOnAfterFinishSession(GameType type);
  static void FireAppPauseEvent(bool pause);

  virtual std::string_view splashSceneName() const = 0;
  virtual std::string_view menuSceneName() const = 0;
  virtual std::string_view loadingSceneName() const = 0;
  virtual std::string_view levelsMenuSceneName() const = 0;
  virtual std::string_view gameSceneName() const = 0;
  /// The engine's active scene.
  static const std::string& CurrentScene();
  bool IsSplashScene() const { return CurrentScene() == splashSceneName(); }
  bool IsMenuScene() const { return CurrentScene() == menuSceneName(); }
  bool IsLoadingScene() const { return CurrentScene() == loadingSceneName(); }
  bool IsLevelsMenu() const { return CurrentScene() == levelsMenuSceneName(); }
  bool IsGameScene(std::string_view sceneName) const;
  /// The same for the active scene.
  bool isGameScene() const;
  /// None of the splash, the menu, the levels menu and the game.
  bool IsOtherScene(std::string_view sceneName) const;
  bool isOtherScene() const { return IsOtherScene(CurrentScene()); }

 protected:
  /// Sets up a profile that was made in this run, before anything reads it.
  virtual void FirstInit() {}

  // Bringing saved data up to date, while the data loads.
  /// Adapts a profile of an older data version one version at a time, and saves it.
  void CheckVersion();
  /// Adapts the profile and the other modules' data to `version` from the one before it.
  virtual void AdaptGame(int /*version*/) {}
  /// Repairs the level history where it disagrees with the live session, as the settings say.
  void CheckDiscrepancy();
  void FixDiscrepancy_MatchProfile(int session_ID, int profile_ID);
  /// Told the session's level less the profile's first.
  virtual void FixMatchProfileToSession(int /*delta*/) {}
  /// Gives the flow made for a scene opened on its own a level to play.
  virtual void ThisInstanceIsTest() {}

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override;
  void OnPauseChanged(bool paused) override;
  void OnQuit() override { SaveAndQuit(); }

  /// A flow for a scene that was opened on its own, once the required modules are ready.
  static void GenerateTestingInstance();
  void LoadProfile();
  engine::Task ShowNewProfileNextFrame();
  void SceneChanged();
  engine::Task SplashWait();
  bool wasNewProfileAtStart() const;
  bool TryToLoadSession(GameType type);
  /// -1 resolved: the first level, or the profile's next one.
  int NextLevel();
  /// Marks a started session finished and saves it, as the player leaves it.
  void MarkLeft();
  engine::Task DisposeNextFrame();
  std::shared_ptr<LevelSession> NewSession() const;
  static bool IsLive(const LevelSession& session);
  static std::string SessionLanguage(const LevelSession& session);
  static std::string SelectedLanguageCode();

  std::function<void()> unicoCallback_;

  int numberOfLevels_ = -1;
  static inline GameType gameType_ = GameType::Menu;
};

}  // namespace game
