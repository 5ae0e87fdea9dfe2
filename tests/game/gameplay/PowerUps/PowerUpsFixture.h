#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "puzzle/Board/GridManager.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Themes/ThemeInitializer.h"

namespace game {

/// A running level of one word, with a currency store over the profile's balances, and these
/// entries beside the level's parts.
class PowerUpsFixture : public LevelFixture {
 protected:
  /// A button's animator with the states that the power-ups play, none of which takes time.
  static constexpr auto kButtonMachine =
      R"({"states": {"Rest": {}, "Down": {}, "xShake": {}, "Anim": {}}})";

  /// The board, as the game scene places it, for a level of `boardSize` set by StartLevel.
  static constexpr auto kBoard = R"(
    {"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
      {"name": "Area", "anchor": "center", "size": [984, 984],
       "children": [{"name": "Board", "template": "game/Board"}]}]})";

  /// With a board size, the level's puzzle gets a square of letters of that side and the board is
  /// themed; `entries` should then hold kBoard.
  /// `prepare` runs once the flow and the store exist, before the level starts.
  void StartLevel(const std::string& entries, int boardSize = 0,
                  const std::function<void()>& prepare = {}) {
    if (boardSize > 0) StartModules<ThemeInitializer>();
    auto settings = RemoteConfigManager::GamePlaySettings();
    settings->HINT_LETTER_COST_TYPE = "Money";
    settings->HINT_LETTER_COST = 25;
    LoadFlow();
    if (boardSize > 0) {
      auto& puzzle = *Flow().CurrentSession->puzzle;
      puzzle.max = {boardSize, boardSize};
      puzzle.grid = LetterGrid(boardSize, std::vector<std::string>(boardSize, "A"));
    }
    engine::Object::Create("Store").Add<CurrencyManager>();
    for (const char* key : {"Money", "Hint", "Time", "Bomb", "Cross", "Bees"}) Set(key, 0);
    if (prepare) prepare();
    LoadLevel(entries);
    RunSeconds(5);
    ASSERT_TRUE(TimerManager::TimerIsActive);
  }

  static void Set(const std::string& key, int amount) { Flow().Profile->Currency.Set(key, amount); }
  static int Balance(const std::string& key) { return Flow().Profile->Currency.At(key); }
  static GridManager& Board() { return At<GridManager>("Canvas/Area/Board"); }
  static Letter& Cell(int x, int y) { return *Board().GiveMeLetterAt(IntVector{x, y}); }
  static engine::Vec2 WorldOf(int x, int y) { return Board().CellWorldPosition({x, y}); }
  static std::string State(const std::string& path) {
    return At<engine::Animator>(path).CurrentState();
  }
  /// Game time stands still, as under a pop-up.
  static void PauseTime() { Controller().myTM->Timer_Pause(); }
};

}  // namespace game
