#pragma once

#include <functional>
#include <string>

#include "core/Screen/Orientation.h"
#include "engine/animation/Animator.h"
#include "engine/base/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "gameplay/GameplayEvents.h"
#include "puzzle/IntVector.h"
#include "puzzle/WordSearch/LetterState.h"

namespace game {

/// Answers the state that a cell shows now.
using LetterStateGetter = std::function<LetterState(IntVector)>;

/// The view of one cell of the board, and the source of every selection: a press, the cells that
/// the finger enters and the release become the three drag events, which the board snaps to a line.
///
/// The drag is process-wide: one selection exists at a time, whichever cell holds the finger.
class Letter : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
 public:
  /// The cell where the drag began, and the one it ends on now.
  static inline engine::Handle<Letter> dragStarted;
  static inline engine::Handle<Letter> currentDrag;
  /// Primary pointers pressed on cells and not yet released.
  static inline int amountOfTouches = 0;
  /// The cell that the pointer last entered and has not left.
  static inline engine::Handle<Letter> HoveringOver;

  /// The object whose scale and alpha the entry clips drive; the layout owns the cell's own.
  engine::Handle<engine::Text> myText;
  engine::Handle<engine::Animator> myAnimator;
  engine::Handle<engine::Animator> HintBubble;
  engine::Handle<engine::Animator> BeeBubble;
  /// Moved up or down for the letters whose glyphs sit too high or too low.
  engine::Handle<engine::Object> letterRT_toAdjust;
  /// The text of a hinted or bee cell.
  engine::Color hintedColor{0, 0, 0, 0.8f};

  Orientation myOrientation = Orientation::Portrait;
  IntVector myPosition;
  /// As the puzzle holds it, accents kept; the board builds the selected text from it.
  std::string myLetter;
  bool init = false;
  /// What ANIMATION_FINISHED runs.
  engine::Signal<> AnimationCallback;

  /// A selection is being drawn: some primary pointer is pressed on a cell. Kept equal to
  /// amountOfTouches > 0.
  static inline bool Dragging = false;
  static bool CanDrag();
  static void SetCanDrag(bool canDrag) { _canDrag = canDrag; }
  /// Ends the selection in progress, if any, as a cut-off drag.
  static void Force_EndDrag();
  /// Takes the accents off the vowels and the cedilla off c; Ç, Ñ, Ä and Ö keep their marks.
  static std::string RemoveWeirdChars(std::string text);
  /// The entry delay of a cell by its distance from the centre, out of `totalTime`.
  static float animationCenterTime(int size, int x, int y, float totalTime, bool isCorner);
  /// When the cell at (x, y) of a board `size` cells a side enters, in seconds after the
  /// board's entrance starts, for every order but Random, which draws from the board's list.
  static float EntryDelay(LetterStartAnimationOrder order, int size, int x, int y);

  void Initialize(const std::string& letter, int x, int y, Orientation orientation,
                  LetterStateGetter getter);
  LetterState myState() const;
  engine::Color myColor() const;
  void SetColor(engine::Color color);
  /// Shows the colour and the bubbles of the present state.
  void ForceUpdate();
  void CheckHintBubble();
  /// Flashes white and back over `time`, then runs `callback`.
  void FlashAnimation(float time, std::function<void()> callback);
  /// Called by the end of each of the cell's clips.
  void ANIMATION_FINISHED();

  bool AnimatingCorrectColor() const { return _CorrectCor.Running(); }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

  // The pointer.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  bool IsButton() const override { return false; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

 private:
  static inline bool _canDrag = true;

  static void SetTouches(int count);
  /// Tells of the end of the drag and forgets its cells.
  static void EndDrag(bool abort);
  /// Counts off this cell's press, if it holds one; the last one off ends the drag.
  void Lift(bool abort);

  void Register();
  void Unregister();
  void UpdateBubble(engine::Handle<engine::Animator>& bubble, LetterState shownIn, bool& exiting);
  void OnCorrectAnimate(const GEvent_UI_LetterCorrectAnimate& event);
  void OnStartAnimation(const GEvent_UI_StartAnimation& event);
  void OnSpecialState(const GEvent_Data_SpecialLetterStateModified& event);
  void DestroyCallback();
  void PlayState(const std::string& state);

  engine::Task _AnimateCorrectColor(engine::Color found);
  engine::Task StartAfter(float delay, std::string state);
  engine::Task ColorAfter(float delay);
  engine::Task HideBubbleAfter(engine::Handle<engine::Animator> bubble, bool* exiting);
  engine::Task _flashAnim(float time, std::function<void()> callback);

  LetterStateGetter stateGetter;
  engine::TaskHandle _CorrectCor;
  bool animatingExitHint = false;
  bool animatingExitBee = false;
  bool registered_ = false;
  /// A primary pointer pressed here is counted in amountOfTouches and has not been counted off.
  bool pressed_ = false;
};

}  // namespace game
