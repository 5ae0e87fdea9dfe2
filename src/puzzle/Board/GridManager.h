#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Screen/Orientation.h"
#include "core/Singleton.h"
#include "engine/objects/Component.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Lines/LineRendererTweener.h"
#include "puzzle/Board/GridScale.h"
#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/Word.h"

namespace game {

class Letter;
class Puzzle;

/// The board: the square of letter cells, the lines over found words, the start of the letters'
/// entry, and the drag that it snaps to a straight line. It holds no rules of the game: it hears
/// the controller's and the session's events and publishes what the player selects.
class GridManager : public engine::Component, public SceneInstance<GridManager> {
 public:
  engine::Handle<GridScale> myGrid;
  /// The cells that are copied for new ones, and those the board may reuse.
  engine::Handle<Letter> originalLetter;
  std::vector<engine::Handle<Letter>> LetterPool;
  /// Children of the grid that take no cell: drawn above the cells, and below them.
  engine::Handle<engine::Object> SkillsOverlay;
  engine::Handle<engine::Object> SkillsBackLay;
  Orientation myOrientation = Orientation::Portrait;
  /// The rectangle that the cells fill.
  engine::Handle<engine::Object> reescaleGrid;

  int PuzzleSize = 5;
  /// Absent until the first initialisation.
  std::optional<std::map<IntVector, engine::Handle<Letter>>> myLetters;
  std::shared_ptr<Puzzle> p;

  /// The selection in progress; PreviewLine is empty while no selection line is shown.
  static inline Word PreviewWord;
  static inline engine::Handle<LineRendererTweener> PreviewLine;
  /// The positions that the letters of a random-order entry still may take.
  static inline std::vector<int> RandomOrderList;

  /// The constraint count and the spacing as the scene left them, captured once.
  int originalConstraint() const { return orCons.value_or(-1); }
  engine::Vec2 originalCellSpacing() const { return orCellSpacing.value_or(engine::Vec2{}); }

  /// The cell's object there; null while the board has none.
  virtual engine::Object* GiveMeLetterAt(int x, int y);
  Letter* GiveMeLetterAt(IntVector position);
  /// Measured on the board that heard the latest initialisation; 1 without one.
  static float CalculateLineWidth(int puzzleSize);
  float LineWidth() const { return CalculateLineWidth(PuzzleSize); }

  Letter& GiveMeAFreeLetter(const std::string& name);
  void DestroyThisLetter(Letter& letter);
  void ReescaleGrid();
  void UpdateGrid();

  // The drag.
  void OnBeginDrag_listener(const GEvent_UI_LetterOnBeginDrag& event);
  void OnDraging_listener(const GEvent_UI_LetterOnDraging& event);
  void OnEndDrag_listener(const GEvent_UI_LetterOnEndDrag& event);
  /// The cell that ends a selection from `start` with the finger over `current` at `MousePos`, in
  /// screen pixels: `current` itself on one of the eight lines, else the nearer of the row or
  /// column and the diagonal that it lies between.
  Letter* FixCurrent(Letter& start, Letter& current, engine::Vec2 MousePos);
  /// Brings a candidate on a line through `squaredStart` back inside the grid along that line.
  IntVector ClampToGridPosition(IntVector pos, IntVector squaredStart) const;
  /// The letters from `start` to `end`, "-" for a destroyed cell.
  std::string CalculateValue(IntVector start, IntVector end) const;
  static void Fire_OnPreviewWordChanged(MarkingWordState state, const Word& previewWord,
                                        bool Abort);

  /// The world position of the cell's centre.
  engine::Vec2 CellWorldPosition(IntVector position) const;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnGridInitialize(const Controller::GEvent_Game_GridInitialize& event);
  void OnWordWritten(const GEvent_Data_WordWritten& event);
  void OnFireStartAnimation(const Controller::GEvent_Game_FireStartAnimation& event);
  void OnSpecialLetterState(const GEvent_Data_SpecialLetterStateModified& event);
  void OnRefreshLines(const GEvent_UI_RefreshLineRenderers& event);

  void SpawnInitialLineRenderers(const std::vector<std::shared_ptr<Word>>& words,
                                 bool spawnHiddens);
  void DrawFoundLines(const Puzzle& puzzle);
  engine::Color LineColorOf(const Word& word, bool hidden) const;
  LineRendererTweener* TakeLine();
  void ReleasePreviewLine();
  engine::Task RescaleAtEndOfFrame(std::shared_ptr<Puzzle> puzzle);

  std::optional<int> orCons;
  std::optional<engine::Vec2> orCellSpacing;
  bool registered_ = false;
};

}  // namespace game
