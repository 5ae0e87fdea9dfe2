#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/GameBehaviourEnums.h"
#include "engine/base/Handle.h"
#include "engine/objects/Component.h"
#include "ui/Localization/Language.h"

namespace engine {
class Object;
}

namespace game {

struct GameBehaviour;
class LevelSession;

/// The game scene's controller: it finds the level of the current game type, has the board, the
/// word list and the satellites set up, runs the start-up check list, and ends the level.
class GameController_Template : public engine::Component {
 public:
  struct GCCheckListItem;

  /// What one step of the check list is given.
  struct GCCheckParameters {
    int LevelID = 0;
    /// To be called once, with whether the step happened and `ID`.
    std::function<void(bool, int)> Callback;
    int ID = 0;
    std::vector<GCCheckListItem>* CheckList = nullptr;
    bool IsGameSceneStarted = false;
  };

  using GCCheckListDelegate = std::function<void(GCCheckParameters)>;

  /// One step of the check list.
  struct GCCheckListItem {
    GCCheckListDelegate Checker;
    std::string Name;
    bool Happened = false;
    bool Checked = false;
    /// Seconds of game time before the checker is called.
    float Delay = 0;
    /// The step is skipped when one of these has happened.
    std::vector<std::string> AvoidOtherChecks;

    GCCheckListItem(std::string name, GCCheckListDelegate checker, float delay,
                    std::vector<std::string> avoid = {})
        : Checker(std::move(checker)),
          Name(std::move(name)),
          Delay(delay),
          AvoidOtherChecks(std::move(avoid)) {}
  };

  /// The outcome of one stage of a match.
  struct MMResults {
    std::array<int, 4> Score{};
    bool isLastStageOfMatch = false;
    bool playerWon = false;
  };

  /// The win pop-up's continue button.
  engine::Handle<engine::Object> WinButton_Transform;
  int Test_Level = 1;
  /// Also what the texts are in while their settings have not been loaded.
  Language Test_Language = Language::English;
  /// Copies of the level's place, taken at its end.
  int temporal_myLevelID = 1;
  int temporal_Level = 0;
  int temporal_tile = 0;
  bool temporal_LastLevelOnTile = false;
  /// What follows the level, chosen at its end.
  std::function<void()> AfterLevel_Callback;
  std::vector<GCCheckListItem> InitializeCheckList;

  /// The level ID of the last level finished in this run.
  static inline int LastIDLevel = 0;

  /// The scene's controller, looked for when there is none yet; null outside the game scene.
  static GameController_Template* i();
  /// The level of the current game type; logs and gives null outside the game scene.
  static std::shared_ptr<LevelSession> CurrentSession();
  /// The level of the current game type; may load the normal one.
  std::shared_ptr<LevelSession> currentSession() const;

  // What the game's settings choose.
  WinGameBehaviourEnum WinMode() const;
  LoseGameBehaviourEnum LoseMode() const;
  MergeWhenLoseGameBehaviourEnum LoseMergeMode() const;
  bool UseLevelsMenu() const;
  WinGameBehaviourMenuLevelsEnum WinModeLevelsMenu() const;
  bool AutoLevelFinished() const;
  bool BackButtonTakesToMenu() const;

  /// Has the fake foreground cover (or uncover) the scene within `time` seconds, then call back.
  void Change_FG(bool active, float time, std::function<void(float)> onFinish);
  /// The check list's engine, and the callback of every step.
  void LaunchCheckList(bool happened, int id);
  /// The last step: play begins.
  virtual void GameStart(GCCheckParameters) {}

  // The end of the level.
  /// Ends the level in the way of the game type being played.
  virtual void LevelFinished();
  /// Runs what was chosen to follow the level.
  virtual void Post_LevelFinished();
  virtual void LevelFinished_Offline();
  virtual void LevelFinished_MatchMaking();
  virtual void LevelFinished_Calendar() {}
  virtual void LevelFinished_RadaLink() {}
  virtual void LevelFinished_CustomGame() {}
  virtual void LevelFinished_PhraseGame() {}

  // What follows the level; each stores its action, and runs it at once when levels finish
  // automatically.
  virtual void PlayerWon_NoLevelsMenu_GoToNextLevel();
  virtual void PlayerFinished_MatchMakingStage();
  virtual void PlayerWon_LevelsMenu_GoToNextLevel();
  virtual void PlayerWin_Calendar();
  virtual void PlayerWinLose_PhraseNextGame();
  virtual void PlayerWon_NoLevelsMenu_BackToMenu();
  virtual void PlayerWon_NoLevelsMenu_BackToCalendarScene();
  virtual void PlayerWon_LevelsMenu_BackToMenu();
  virtual void PlayerLost_NoLevelsMenu_BackToMenu();
  virtual void PlayerLost_LevelsMenu_BackToMenu();
  virtual void PlayerLost_NoLevelsMenu_RestartLevel();
  virtual void PlayerLost_LevelsMenu_RestartLevel();

  /// Leaves the level for the menu or the levels menu.
  virtual void PlayerBackToMenu();
  /// Back went down, with whether a pop-up was open.
  virtual void AndroidBackButtonPressed(bool popUpOpen);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  /// The result of one stage of a match, and what follows it.
  MMResults LevelFinished_MatchMaking_Base();
  /// Finishes or discards the session in the way of its game type.
  void FinishSessionForType(bool won);
  void DiscardSessionForType();

 private:
  const GameBehaviour& Behaviour() const;
  void SetContinuation(std::string log, std::function<void()> action);
  void Offline_AfterWinBehaviour();
  void Offline_AfterLoseBehaviour();
  void Offline_LoseDataManagement();
  void GoToNextLevelInMap();
  engine::Task CheckAfter(int index, float delay);
  void RunCheck(int index);

  static inline engine::Handle<GameController_Template> instance_;
};

}  // namespace game
