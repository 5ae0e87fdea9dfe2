#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "gameplay/GameController/GameController_Template.h"
#include "ui/PopUps/PopUpResponse.h"

namespace engine {
class Object;
}

namespace game {

class TimerManager;
struct GEvent_Game_TimerStateChanged;
struct GEvent_PopUpRoulette_Closed;
struct GEvent_ChestPopUp_Closed;
class LevelSession;

/// This game's controller of the game scene.
class GameController : public GameController_Template {
 public:
  /// The scene's timer.
  engine::Handle<TimerManager> myTM;
  /// Over the board: swallows touches while it is active.
  engine::Handle<engine::Object> PlayerBlocker;
  /// Hidden after a match.
  std::vector<engine::Handle<engine::Object>> MMObjectsToDisable;

  /// The level's play has started; false again from its end.
  static inline bool GameStartedFirstTime = false;
  /// The board's entry animation is over.
  static inline bool GameStartAnimationFinished = false;
  /// The level ID of the last level won.
  static inline int LastLevelWon = 0;

  /// A first-time player's first level, before the question about word searches is answered.
  bool IsLevel1Choice() const;
  /// Bees are switched on, and the game type gives them.
  static bool BeesSupported();

  /// Leaves the level for the menu, behind the fake foreground.
  void PlayerBackToMenu() override;
  /// Opens the settings over the running level.
  void OpenSettings();
  /// Opens the free-coins panel when the player lacks the currency for a power-up.
  void LaunchFreeMoneyPopUp_HINT();
  void AndroidBackButtonPressed(bool popUpOpen) override;

  void GameStart(GCCheckParameters parameters) override;
  void LevelFinished_Offline() override;
  void LevelFinished_MatchMaking() override;
  void LevelFinished_Calendar() override { EndLevel(false); }
  void LevelFinished_RadaLink() override { EndLevel(false); }
  void LevelFinished_CustomGame() override { EndLevel(false); }
  void LevelFinished_PhraseGame() override { EndLevel(false); }

  /// Has the board, the word list and the satellites set up for the session's puzzle.
  void InitGameScene();
  /// Builds the check list and runs it.
  void StartMe();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnFocusChanged(bool focused) override;

 private:
  engine::Task _waitLoadingScreen();
  /// PlayerBackToMenu, answering whether it was accepted.
  bool LeaveForMenu();
  /// The level's end of every type but matches; the normal game also tells the difficulty.
  void EndLevel(bool normal);
  void SetBlocker(bool active);
  void TimeState_Change(const GEvent_Game_TimerStateChanged& event);
  void SettingsPanelClose_Listener(bool backToMenu);
  void CurrencyPopUpClose_Listener();
  void post_WinPopUp();
  /// Once the scene is covered after a win: the roulette or its chest when the roulette track
  /// rose, and then the next step of the level flow.
  void AfterWinCovered();
  void RouletteClosed(const GEvent_PopUpRoulette_Closed& event);
  void StaticRewardClosed(const GEvent_ChestPopUp_Closed& event);
  engine::Task OpenWinPopUp(bool hiddenCoins);
  /// What the win pop-up shows of the level: its heading, the words found and the time.
  void FillWinTexts(const LevelSession& session);
  /// The result of a stage of a match, a moment after its end.
  engine::Task OpenMatchResult(MMResults results);
  void post_MatchCompletedPopUp();
  void post_StageWinPopUp();

  // The steps of the check list.
  void Check_CloseWin(GCCheckParameters parameters);
  void Check_Level1Choice(GCCheckParameters parameters);
  void Level1ChoiceAnswered(PopUpResponse response, GCCheckParameters parameters);
  engine::Task Present(GCCheckParameters parameters);
  void Check_StartAnim(GCCheckParameters parameters);
  engine::Task StartAnim(GCCheckParameters parameters);
  void Check_Bees(GCCheckParameters parameters);

  bool sceneInitialized_ = false;
  /// The pause screen is up, until the timer runs again.
  bool pauseScreenShown_ = false;
};

}  // namespace game
