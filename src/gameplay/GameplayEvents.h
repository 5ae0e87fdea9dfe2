#pragma once

// The events of the game scene. Each is created for one firing; who fires and who hears is noted
// at each.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameFlow/GameType.h"
#include "core/GEvent.h"
#include "core/Screen/Orientation.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "gameplay/CheckWordResult.h"
#include "gameplay/GEvent_Data_SpecialLetterStateModified.h"
#include "gameplay/GEvent_GC_InitializeSatellites.h"
#include "gameplay/MarkingWordState.h"
#include "gameplay/ProfileLevel1ChosenEnum.h"
#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/FixedPuzzle.h"
#include "puzzle/WordSearch/Word.h"

namespace engine {
class Component;
}

namespace game {

class Puzzle;
class Letter;

namespace Controller {

/// The controller asks the board to build its letters. Heard by the board view.
struct GEvent_Game_GridInitialize : GEvent<GEvent_Game_GridInitialize> {
  std::shared_ptr<game::Puzzle> Puzzle;
  std::optional<game::Orientation> Orientation;
  int Puzzle_Size = 0;
  /// Indexed [X][Y].
  LetterGrid Puzzle_strings;
};

/// The controller's board-entry step; the board view answers with GEvent_UI_StartAnimation.
struct GEvent_Game_FireStartAnimation : GEvent<GEvent_Game_FireStartAnimation> {};

/// The answer to the level-1 question was stored.
struct GEvent_Game_Level1Choice : GEvent<GEvent_Game_Level1Choice> {
  ProfileLevel1ChosenEnum Choice = ProfileLevel1ChosenEnum::None;
};

/// The level session used a hint. Heard by analytics.
struct GEvent_Controller_HintTaken : GEvent<GEvent_Controller_HintTaken> {
  std::string Hint_Type;
  /// -1 outside normal games.
  int LevelID = -1;
  std::string PuzzleSignature;
  GameType gameType = GameType::Menu;
};

/// The player continues after the time ran out.
struct GEvent_Game_Lose_PlayerContinues : GEvent<GEvent_Game_Lose_PlayerContinues> {};

/// Nobody fires it and nobody hears it.
struct GEvent_LevelFinished : GEvent<GEvent_LevelFinished> {
  bool PlayerWon = false;
};

}  // namespace Controller

/// Words to show in the word-list panels of a normal game.
struct GEvent_Game_HintsManager_Initialize : GEvent<GEvent_Game_HintsManager_Initialize> {
  std::vector<std::shared_ptr<Word>> Words;
};

/// The same for a phrase game.
struct GEvent_Game_HintsManagerPhrase_Initialize
    : GEvent<GEvent_Game_HintsManagerPhrase_Initialize> {
  std::string FullPhrase;
  std::vector<std::shared_ptr<Word>> Words;
};

/// The letters enter the board. Each calls `Finished` once when its entry is over.
struct GEvent_UI_StartAnimation : GEvent<GEvent_UI_StartAnimation> {
  LetterStartAnimationType AnimType = LetterStartAnimationType::Scale;
  LetterStartAnimationOrder AnimOrder = LetterStartAnimationOrder::Center;
  std::function<void()> Finished;
  int PuzzleSize = 0;
};

/// A drag begins on a letter. Heard by the board view.
struct GEvent_UI_LetterOnBeginDrag : GEvent<GEvent_UI_LetterOnBeginDrag> {
  Orientation orientation = Orientation::Portrait;
  Letter* StartLetter = nullptr;
};

/// The finger moves during a drag.
struct GEvent_UI_LetterOnDraging : GEvent<GEvent_UI_LetterOnDraging> {
  Orientation orientation = Orientation::Portrait;
  Letter* StartLetter = nullptr;
  Letter* CurrentLetter = nullptr;
  /// In screen pixels.
  engine::Vec2 MousePosition;
  MarkingWordState MarkingState = MarkingWordState::Draging;
};

/// The finger is lifted, or the drag was cut off.
struct GEvent_UI_LetterOnEndDrag : GEvent<GEvent_UI_LetterOnEndDrag> {
  Orientation orientation = Orientation::Portrait;
  Letter* StartLetter = nullptr;
  Letter* CurrentLetter = nullptr;
  bool Abort = false;
};

/// The board's selection, snapped to a line: its text and end cells.
struct GEvent_UI_PreviewWordChanged : GEvent<GEvent_UI_PreviewWordChanged> {
  bool Abort = false;
  MarkingWordState State = MarkingWordState::Start;
  Word PreviewWord;
};

/// The selection with whether it spells a word; heard by the preview and the sounds.
struct GEvent_Game_PreviewWordChanged_WithCorrect
    : GEvent<GEvent_Game_PreviewWordChanged_WithCorrect> {
  bool isHidden = false;
  bool isCorrect = false;
  MarkingWordState State = MarkingWordState::Start;
  Word PreviewWord;
};

/// A released selection was judged.
struct GEvent_Data_WordWritten : GEvent<GEvent_Data_WordWritten> {
  /// Found, or found as a hidden word.
  bool isCorrect = false;
  /// The listed word that was found; otherwise the selection as it was tried.
  game::Word Word;
  /// Where a listed word lay before it was found along another path.
  std::optional<std::pair<IntVector, IntVector>> OldWordPos;
  bool isHint = false;
  bool isHidden = false;
  /// Every listed word is found once this one counts.
  bool isLatWord = false;
  CheckWord_Enum Reason = CheckWord_Enum::Wrong;
};

/// The board view asks the letters of a found word to celebrate.
struct GEvent_UI_LetterCorrectAnimate : GEvent<GEvent_UI_LetterCorrectAnimate> {
  std::vector<IntVector> LettersToCheckHintBubble;
  std::vector<IntVector> LettersToAnimate;
  engine::Color FoundColor;
};

/// Every listed word is found.
struct GEvent_Data_EndGame : GEvent<GEvent_Data_EndGame> {};

/// One start-of-level bee flies to `position`; its flight calls `finished` with the cell on
/// landing.
struct GEvent_SingleBeeLaunchAnim : GEvent<GEvent_SingleBeeLaunchAnim> {
  IntVector position;
  std::function<void(IntVector)> finished;
  std::function<void()> almostFinished;
  std::function<void()> oneBeeActivated;
  int beeIndex = 0;
};

/// A power-up button was used.
struct GEvent_Game_HintLaunched : GEvent<GEvent_Game_HintLaunched> {
  engine::Component* HintLaunched = nullptr;
};

/// The power-up counts changed outside the buttons.
struct GEvent_Game_UpdateHints : GEvent<GEvent_Game_UpdateHints> {};

struct GEvent_UI_BombPreviewUpdate : GEvent<GEvent_UI_BombPreviewUpdate> {
  std::optional<IntVector> Position;
  engine::Vec2 MousePosition;
};

struct GEvent_UI_BombDropped : GEvent<GEvent_UI_BombDropped> {
  bool Valid = false;
  std::optional<IntVector> Position;
  engine::Vec2 MousePosition;
};

struct GEvent_UI_CrossPreviewUpdate : GEvent<GEvent_UI_CrossPreviewUpdate> {
  std::optional<IntVector> Position;
  engine::Vec2 MousePosition;
};

struct GEvent_UI_CrossDropped : GEvent<GEvent_UI_CrossDropped> {
  bool Valid = false;
  std::optional<IntVector> Position;
  engine::Vec2 MousePosition;
};

/// Nothing fires it yet.
struct GEvent_Data_BombApplied : GEvent<GEvent_Data_BombApplied> {
  IntVector Initial;
  IntVector Final;
  std::vector<IntVector> Positions;
};

/// Nothing fires it yet.
struct GEvent_Data_CrossApplied : GEvent<GEvent_Data_CrossApplied> {
  IntVector Initial;
  std::vector<IntVector> Positions;
  std::vector<IntVector> FullCrossPostions;
};

/// Seconds were added to the level's time. Nothing fires it yet.
struct GEvent_Data_PlustTimeApplied : GEvent<GEvent_Data_PlustTimeApplied> {
  int AmountOfTime = 0;
};

/// The pause panel's play button.
struct GEvent_Game_PlayButtonOnPauseClicked : GEvent<GEvent_Game_PlayButtonOnPauseClicked> {
  bool isStart = false;
};

/// The hidden-words panel opens or closes.
struct GEvent_UI_HiddenPanel_PanelState : GEvent<GEvent_UI_HiddenPanel_PanelState> {
  bool isActive = false;
};

/// At a win: the coins of the hidden words fly to the player.
struct GEvent_UI_GiveHiddenCoins : GEvent<GEvent_UI_GiveHiddenCoins> {};

/// One hidden-word coin has flown.
struct GEvent_UI_Animation_HiddeCoinsMinusOne : GEvent<GEvent_UI_Animation_HiddeCoinsMinusOne> {};

/// The found-word lines must be drawn again, for this puzzle.
struct GEvent_UI_RefreshLineRenderers : GEvent<GEvent_UI_RefreshLineRenderers> {
  std::shared_ptr<game::Puzzle> Puzzle;
};

}  // namespace game
