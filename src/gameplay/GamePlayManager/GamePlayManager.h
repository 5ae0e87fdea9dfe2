#pragma once

#include "engine/base/Handle.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace engine {
class Object;
}

namespace game {

class GridManager;
struct GEvent_UI_PreviewWordChanged;
struct GEvent_Game_TimerGameOver;
struct GEvent_Data_EndGame;
struct GEvent_SingleBeeLaunchAnim;

/// Joins the board to the rules: says whether a selection spells a word, judges a released one,
/// ends the level, answers a time-over, and flies the bees of the level's start.
class GamePlayManager : public GC_Satellite {
 public:
  engine::Handle<GridManager> gridManager;
  /// Where every bee starts.
  engine::Handle<engine::Object> StartBeAnimPositionTransform;

  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;

  /// The lose pop-up's two answers.
  void Game_Lose_Continue();
  void Game_Lose_Restart();

 private:
  void OnPreviewWordChanged(const GEvent_UI_PreviewWordChanged& event);
  void Fire_OnPreviewWordChanged_WithCorrect(const GEvent_UI_PreviewWordChanged& event);
  void OnTimerGameOver(const GEvent_Game_TimerGameOver& event);
  void OnEndGame(const GEvent_Data_EndGame& event);
  void OnSingleBee(const GEvent_SingleBeeLaunchAnim& event);
  engine::Task FlyBee(GEvent_SingleBeeLaunchAnim bee);
  void UnsubscribeLoseAnswers();
};

/// Shows the bees' panel only where bees are given.
class GameBee_Disabler : public GC_Satellite {
 public:
  engine::Handle<engine::Object> BeePanel;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
