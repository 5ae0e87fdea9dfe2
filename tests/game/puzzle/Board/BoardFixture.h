#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "game/GameTest.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "puzzle/Board/GridManager.h"
#include "puzzle/WordSearch/Puzzle.h"
#include "ui/Themes/ThemeInitializer.h"

namespace game::testing_board {

/// The board template on a canvas, in a square area 48 units from the canvas's sides, fed a
/// puzzle by the controller's event as the game scene does.
class BoardTest : public GameTest {
 protected:
  BoardTest() {
    GameController::GameStartedFirstTime = true;
    StartModules<ThemeInitializer>();
  }

  /// A puzzle of `size` whose cell (x, y) holds the letter 'A' + (x + y * size) % 26, all active.
  static std::shared_ptr<Puzzle> Lettered(int size) {
    auto puzzle = std::make_shared<Puzzle>();
    puzzle->max = {size, size};
    puzzle->grid = LetterGrid(size, std::vector<std::string>(size));
    for (int x = 0; x < size; ++x) {
      for (int y = 0; y < size; ++y)
        puzzle->grid[x][y] = std::string(1, static_cast<char>('A' + (x + y * size) % 26));
    }
    puzzle->defaultLetterState = LetterState::Active;
    return puzzle;
  }

  void LoadBoard(int width = 540, int height = 960) {
    engine::Screen::SetSize(width, height);
    LoadObjects(R"({
      "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} },
      "children": [{ "name": "Area", "anchor": "center", "size": [984, 984],
                     "children": [{ "name": "Board", "template": "game/Board" }] }]
    })");
  }

  GridManager& Board() { return At<GridManager>("Canvas/Area/Board"); }

  void Show(std::shared_ptr<Puzzle> puzzle) {
    shown = puzzle;
    Controller::GEvent_Game_GridInitialize event;
    event.Puzzle = puzzle;
    event.Orientation = Orientation::Portrait;
    event.Puzzle_Size = puzzle->max.X;
    event.Puzzle_strings = puzzle->grid;
    event.FireEvent();
    RunFrames(2);
  }

  Letter& Cell(int x, int y) {
    Letter* letter = Board().GiveMeLetterAt(IntVector{x, y});
    if (!letter) throw std::runtime_error(fmt::format("no cell at ({}, {})", x, y));
    return *letter;
  }

  /// The cell's centre in screen points.
  engine::Vec2 ScreenOf(int x, int y) {
    return engine::Screen::WorldToScreen(Board().CellWorldPosition({x, y}));
  }

  /// Presses on one cell, moves through `path` a frame at a time, and lets go on the last.
  void Drag(std::vector<IntVector> path) {
    engine::Input::Press(ScreenOf(path.front().X, path.front().Y));
    RunFrames();
    for (const IntVector cell : path) {
      engine::Input::MovePointer(ScreenOf(cell.X, cell.Y));
      RunFrames();
    }
    engine::Input::Release(ScreenOf(path.back().X, path.back().Y));
    RunFrames(2);
  }

  std::shared_ptr<Puzzle> shown;
};

}  // namespace game::testing_board
