/*
 * Shows one board cell and turns the pointer input on it into drag events. A press starts the
 * process-wide selection, entering other cells moves its end, and the last release, a second touch
 * or disabling the pressed cell can end it; the static handles and the touch count behind it are
 * shared by all cells. Colour and bubbles are worked out from the state getter at each refresh,
 * through myColor and CheckHintBubble. Initialize has to run before enabling has an effect, since
 * it supplies the getter and position and adds the listeners that start the timed animations.
 */
#include "gameplay/Letters/Letter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Screen/ResolutionChecker.h"
#include "engine/base/Maths.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/objects/Actions.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController.h"
#include "puzzle/Board/BoardColors.h"
#include "puzzle/Board/GridManager.h"
#include "puzzle/Board/WordSearchLetterAdjustment.h"

namespace game {
namespace {

/// How long a bubble's exit clip plays before the bubble is switched off.
constexpr float kBubbleExitSeconds = 0.35f;
constexpr float kCorrectColorSeconds = 0.3f;

}  // namespace

bool Letter::CanDrag() { return GameController::GameStartedFirstTime && _canDrag; }

void Letter::SetTouches(int count) {
  // Force_EndDrag zeroes the count while the pressed cell still has pressed_ set, so that cell's
  // later release subtracts once more; the clamp keeps 0 - 1 at 0.
  amountOfTouches = std::max(count, 0);
  Dragging = amountOfTouches > 0;
}

void Letter::Force_EndDrag() {
  if (!Dragging) return;
  // Zeroed before the event fires, so its listeners already see Dragging as false.
  SetTouches(0);
  EndDrag(true);
}

void Letter::EndDrag(bool abort) {
  GEvent_UI_LetterOnEndDrag end;
  end.Description = "Drag Ended";
  end.orientation = ResolutionChecker::ScreenOrientation;
  end.StartLetter = dragStarted.Get();
  end.CurrentLetter = currentDrag.Get();
  end.Abort = abort;
  // The event has its own copy of both cells by now. Clearing the handles before firing means that
  // a listener finds no drag in progress, and that a later Lift does not end the same drag twice.
  dragStarted = {};
  currentDrag = {};
  end.FireEvent();
}

std::string Letter::RemoveWeirdChars(std::string text) {
  static constexpr std::pair<std::string_view, std::string_view> kFolds[] = {
      {"á", "a"}, {"Á", "A"}, {"â", "a"}, {"Â", "A"}, {"à", "a"}, {"À", "A"}, {"ç", "c"},
      {"É", "E"}, {"é", "e"}, {"Ê", "E"}, {"ê", "e"}, {"È", "E"}, {"è", "e"}, {"Í", "I"},
      {"í", "i"}, {"Î", "I"}, {"î", "i"}, {"Ì", "I"}, {"ì", "i"}, {"Ó", "O"}, {"ó", "o"},
      {"Ô", "O"}, {"ô", "o"}, {"Ú", "U"}, {"ú", "u"}, {"Ù", "U"}, {"ù", "u"}, {"Û", "U"},
      {"û", "u"}, {"Ü", "U"}, {"ü", "u"}};
  for (const auto& [from, to] : kFolds) {
    // The search works on bytes, and in UTF-8 an accented letter takes two, so the text shrinks
    // with each replacement; the search resumes just after the plain letter.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
      at += to.size();
    }
  }
  return text;
}

float Letter::animationCenterTime(int size, int x, int y, float totalTime, bool isCorner) {
  const float h = static_cast<float>(size) * 0.5f;
  int centreX = engine::FloorToInt(h);
  int centreY = centreX;
  if (size % 2 == 0) {
    // Of the two middle indices, the nearer; the higher one on a tie.
    const int low = (size - 1) / 2;
    const int high = low + 1;
    const auto nearer = [&](int v) { return std::abs(v - low) < std::abs(v - high) ? low : high; };
    // On a side of 4 the middle indices are 1 and 2: x = 0 measures from 1 and x = 3 from 2, so
    // the four central cells all have distance 0.
    centreX = nearer(x);
    centreY = nearer(y);
  }
  // On a side of 5 this is 3 + 3 = 6. With a totalTime of 1, the corner (0, 0) is 4 steps from (2,
  // 2) and waits 0.67; with isCorner it waits 0.33 and the centre waits the full 1.
  const float steps = std::ceil(h) + std::ceil(h);
  const float t =
      totalTime / steps * static_cast<float>(std::abs(centreX - x) + std::abs(centreY - y));
  return isCorner ? totalTime - t : t;
}

float Letter::EntryDelay(LetterStartAnimationOrder order, int size, int x, int y) {
  const float n = static_cast<float>(size);
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  // Also what Random gets here, and a board without a positive size, for which the divisions below
  // make no sense. Cell (3, 1) waits 0.1 s.
  const float fallback = (fx + fy) * 0.025f;
  if (size <= 0) return fallback;
  using enum LetterStartAnimationOrder;
  switch (order) {
    case Center:
      return animationCenterTime(size, x, y, 1, false);
    case Corners:
      return animationCenterTime(size, x, y, 1, true);
    case Left:
      return fx / n;
    case Top:
      return fy / n;
    case Right:
      // Indices stop at n - 1, so even the first column to enter waits: on a side of 5, column 4
      // waits 0.2 s and column 0 waits 1 s.
      return (n - fx) / n;
    case Bottom:
      return (n - fy) / n;
    case LeftTop:
      return (fx + fy) / (2 * n - 1);
    case RightTop:
      return (n - fx + fy) / (2 * n - 1);
    case RightBottom:
      // On a side of 5, cell (4, 4) waits 2/9 s and cell (0, 0) waits 10/9 s, a little over a
      // second.
      return (2 * n - fx - fy) / (2 * n - 1);
    case LeftBottom:
      return (fx + n - fy) / (2 * n - 1);
    default:
      return fallback;
  }
}

void Letter::ListFields(engine::FieldList& list) {
  list("myText", myText);
  list("myAnimator", myAnimator);
  list("HintBubble", HintBubble);
  list("BeeBubble", BeeBubble);
  list("letterRT_toAdjust", letterRT_toAdjust);
  list("hintedColor", hintedColor);
}

void Letter::ListActions(engine::ActionTable& table) {
  table("ANIMATION_FINISHED", this, &Letter::ANIMATION_FINISHED);
}

void Letter::Initialize(const std::string& letter, int x, int y, Orientation orientation,
                        LetterStateGetter getter) {
  // OnEnabled does nothing until init is set, so a cell enabled before this call has no listeners
  // yet.
  Register();
  stateGetter = std::move(getter);
  myLetter = letter;
  myOrientation = orientation;
  myPosition = {x, y};
  init = true;

  // Only the drawn text loses its accents; myLetter and the offset lookup below use the letter as
  // given.
  if (auto* text = myText.Get()) text->text = RemoveWeirdChars(letter);
  SetColor(myColor());
  CheckHintBubble();

  if (auto* glyph = letterRT_toAdjust.Get(); glyph && !letter.empty()) {
    if (const auto offset = WordSearchLetterAdjustment::OffsetOf(letter)) {
      glyph->transform.position.y += *offset;
    }
  }
}

LetterState Letter::myState() const {
  // A cell that has no getter yet counts as Active.
  return stateGetter ? stateGetter(myPosition) : LetterState::Active;
}

engine::Color Letter::myColor() const {
  if (!stateGetter) return BoardColor("NormalColor_Letters");
  switch (myState()) {
    case LetterState::Active:
      return BoardColor("NormalColor_Letters");
    case LetterState::Found:
      return BoardColor("FoundColor_Letters");
    case LetterState::Hinted:
    case LetterState::Bee:
      return hintedColor;
    case LetterState::Inactive:
    case LetterState::Destroyed:
      break;
  }
  // Inactive and Destroyed cells get the default-constructed colour, not one of the board's.
  return {};
}

void Letter::SetColor(engine::Color color) {
  if (auto* text = myText.Get()) text->color = color;
}

void Letter::ForceUpdate() {
  SetColor(myColor());
  CheckHintBubble();
}

void Letter::CheckHintBubble() {
  UpdateBubble(HintBubble, LetterState::Hinted, animatingExitHint);
  UpdateBubble(BeeBubble, LetterState::Bee, animatingExitBee);
}

void Letter::UpdateBubble(engine::Handle<engine::Animator>& bubble, LetterState shownIn,
                          bool& exiting) {
  engine::Animator* animator = bubble.Get();
  if (!animator) return;
  engine::Object& object = animator->Owner();
  if (stateGetter && myState() == shownIn) {
    object.SetActive(true);
    return;
  }
  // CheckHintBubble can run many times during one exit; `exiting` keeps the trigger and the timer
  // from being started again until HideBubbleAfter clears it.
  if (!object.IsActive() || exiting) return;
  // A cell that is not active in the hierarchy skips the exit clip and the wait, and its bubble
  // goes at once.
  if (!Owner().IsActiveInHierarchy()) {
    object.SetActive(false);
    return;
  }
  exiting = true;
  if (animator->HasParameter("exit")) animator->SetTrigger("exit");
  Start(HideBubbleAfter(bubble, &exiting));
}

engine::Task Letter::HideBubbleAfter(engine::Handle<engine::Animator> bubble, bool* exiting) {
  co_await engine::Seconds(kBubbleExitSeconds);
  // The handle is looked up again because the bubble may have gone during the wait.
  if (auto* animator = bubble.Get()) animator->Owner().SetActive(false);
  *exiting = false;
}

void Letter::ANIMATION_FINISHED() { AnimationCallback.Emit(); }

void Letter::Register() {
  // Both Initialize and OnEnabled come here; the flag keeps the second call from adding the
  // listeners twice.
  if (std::exchange(registered_, true)) return;
  GEvent_UI_LetterCorrectAnimate::RegisterListener(this, &Letter::OnCorrectAnimate);
  GEvent_UI_StartAnimation::RegisterListener(this, &Letter::OnStartAnimation);
  GEvent_Data_SpecialLetterStateModified::RegisterListener(this, &Letter::OnSpecialState);
}

void Letter::Unregister() {
  if (!std::exchange(registered_, false)) return;
  GEvent_UI_LetterCorrectAnimate::UnregisterListener(this, &Letter::OnCorrectAnimate);
  GEvent_UI_StartAnimation::UnregisterListener(this, &Letter::OnStartAnimation);
  GEvent_Data_SpecialLetterStateModified::UnregisterListener(this, &Letter::OnSpecialState);
}

void Letter::OnEnabled() {
  if (!init) return;
  Register();
  SetColor(myColor());
  CheckHintBubble();
}

void Letter::OnDisabled() {
  Unregister();
  // A press's release goes to the cell that was pressed; once the cell is gone, none comes.
  Lift(true);
}

// The drag.

void Letter::OnPointerDown(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Primary || !CanDrag()) return;
  pressed_ = true;
  SetTouches(amountOfTouches + 1);
  // A further finger is counted but starts nothing, so the selection stays with the first one
  // until the count returns to 0.
  if (amountOfTouches != 1) return;
  dragStarted = *this;
  currentDrag = *this;
  GEvent_UI_LetterOnBeginDrag begin;
  begin.Description = "Drag Started";
  begin.orientation = myOrientation;
  begin.StartLetter = this;
  begin.FireEvent();
}

void Letter::OnPointerEnter(const engine::PointerEvent& event) {
  HoveringOver = *this;
  if (!CanDrag() || !Dragging || !dragStarted) return;
  currentDrag = *this;
  GEvent_UI_LetterOnDraging drag;
  drag.Description = "Draging";
  drag.orientation = myOrientation;
  drag.StartLetter = dragStarted.Get();
  drag.CurrentLetter = this;
  drag.MousePosition = event.position;
  drag.MarkingState = MarkingWordState::Draging_NewElement;
  drag.FireEvent();
}

void Letter::OnUpdate() {
  // Only the cell that the drag ends on now reports, so a frame brings at most one such event
  // however many cells are updated.
  if (currentDrag.Get() != this || !Dragging || !dragStarted) return;
  GEvent_UI_LetterOnDraging drag;
  drag.Description = "Draging";
  drag.orientation = myOrientation;
  drag.StartLetter = dragStarted.Get();
  drag.CurrentLetter = this;
  drag.MousePosition = engine::Input::PointerPosition();
  drag.MarkingState = MarkingWordState::Draging;
  drag.FireEvent();

  // A second touch completes the selection as it stands, not as a cut-off one. dragStarted is
  // tested again because a listener of the event just fired may have ended the drag. The touch
  // count is left alone, so a new drag has to wait until the presses are counted off.
  if (engine::Input::Touches().size() >= 2 && dragStarted) EndDrag(false);
}

void Letter::OnPointerExit(const engine::PointerEvent&) {
  // The next cell's enter may come before this cell's exit, and its handle must then survive.
  if (HoveringOver.Get() == this) HoveringOver = {};
}

void Letter::OnPointerUp(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Primary) return;
  // A finger is counted off whenever it lifts: one still counted would keep every later press from
  // starting a drag. Lifted after play has stopped, its drag is cut off.
  Lift(!CanDrag());
}

void Letter::Lift(bool abort) {
  // Both a release and OnDisabled lead here; taking the flag makes sure that one press is
  // subtracted once, whichever comes first.
  if (!std::exchange(pressed_, false)) return;
  SetTouches(amountOfTouches - 1);
  if (amountOfTouches > 0 || !dragStarted) return;
  EndDrag(abort);
}

// What the board asks of its cells.

void Letter::OnCorrectAnimate(const GEvent_UI_LetterCorrectAnimate& event) {
  const auto holds = [&](const std::vector<IntVector>& cells) {
    return std::ranges::find(cells, myPosition) != cells.end();
  };
  if (holds(event.LettersToAnimate)) {
    // A request that arrives while the fade runs is dropped, so the fade neither restarts nor
    // changes its target.
    if (!_CorrectCor.Running()) _CorrectCor = Start(_AnimateCorrectColor(event.FoundColor));
  } else if (holds(event.LettersToCheckHintBubble)) {
    CheckHintBubble();
  }
}

engine::Task Letter::_AnimateCorrectColor(engine::Color found) {
  const engine::Color from = myText ? myText->color : engine::Color{};
  float elapsed = 0;
  while (elapsed < kCorrectColorSeconds) {
    elapsed += engine::Time::Delta();
    SetColor(engine::Lerp(from, found, elapsed / kCorrectColorSeconds));
    co_await engine::NextFrame();
  }
  // The last frame rarely lands on exactly 0.3 s, so the final colour is set outright.
  SetColor(found);
  CheckHintBubble();
}

void Letter::OnStartAnimation(const GEvent_UI_StartAnimation& event) {
  // The text takes the default colour until StartAfter gives it back. Clearing the callbacks drops
  // those left from an earlier clip, which this entry's end would otherwise run.
  SetColor({});
  AnimationCallback.Clear();
  if (event.Finished) AnimationCallback.AddUnowned(event.Finished);

  std::string state;
  switch (event.AnimType) {
    case LetterStartAnimationType::Scale:
      state = "Scale";
      break;
    case LetterStartAnimationType::Drop:
      state = engine::Random::Shared().Next(2) == 0 ? "Drop1" : "Drop2";
      break;
    case LetterStartAnimationType::Alpha:
      state = "Alpha";
      break;
  }

  float delay = EntryDelay(event.AnimOrder, event.PuzzleSize, myPosition.X, myPosition.Y);
  if (event.AnimOrder == LetterStartAnimationOrder::Random && event.PuzzleSize > 0) {
    // The list is shared by the board's cells, and a drawn entry is erased so that no other cell
    // draws it. On a side of 5, an entry of 10 gives 10 / 25 = 0.4 s. With an empty list the cell
    // keeps the delay from EntryDelay.
    auto& order = GridManager::RandomOrderList;
    if (!order.empty()) {
      const float n = static_cast<float>(event.PuzzleSize);
      const int pick = engine::Random::Shared().Next(static_cast<int>(order.size()));
      delay = static_cast<float>(order[pick]) / (n * n);
      order.erase(order.begin() + pick);
    }
  }
  Start(StartAfter(delay, std::move(state)));
}

engine::Task Letter::StartAfter(float delay, std::string state) {
  co_await engine::Seconds(delay);
  // Bubbles and colour are read after the wait, so they show the state the cell has when it
  // enters.
  CheckHintBubble();
  SetColor(myColor());
  PlayState(state);
}

void Letter::PlayState(const std::string& state) {
  engine::Animator* animator = myAnimator.Get();
  if (animator && animator->IsLive() && animator->HasState(state)) {
    animator->Play(state);
  } else {
    // Without a clip to end it, the entry is over at once.
    ANIMATION_FINISHED();
  }
}

void Letter::OnSpecialState(const GEvent_Data_SpecialLetterStateModified& event) {
  // An event without a position is meant for every cell.
  if (event.Position && *event.Position != myPosition) return;
  if (stateGetter && myState() == LetterState::Destroyed) {
    CheckHintBubble();
    // Added before PlayState, which runs the callbacks at once when there is no clip to play.
    AnimationCallback.Add(this, &Letter::DestroyCallback);
    PlayState("Destroy");
    return;
  }
  // A cell that is hinted by now keeps its colour and bubble as they are.
  if (stateGetter && myState() == LetterState::Hinted) return;
  if (event.DistanceFrom > 0) {
    // The change spreads outwards at a tenth of a second per unit of distance: a cell at 4 waits
    // 0.4 s.
    Start(ColorAfter(static_cast<float>(event.DistanceFrom) / 10));
  } else {
    SetColor(myColor());
    CheckHintBubble();
  }
}

engine::Task Letter::ColorAfter(float delay) {
  co_await engine::Seconds(delay);
  SetColor(myColor());
  CheckHintBubble();
}

void Letter::DestroyCallback() {
  // Removes itself so that the end of a later clip does not run it again.
  AnimationCallback.Remove(this, &Letter::DestroyCallback);
  SetColor(myColor());
}

void Letter::FlashAnimation(float time, std::function<void()> callback) {
  Start(_flashAnim(time, std::move(callback)));
}

engine::Task Letter::_flashAnim(float time, std::function<void()> callback) {
  // This is the colour put back at the end, even if the cell's state changes meanwhile. The
  // callback runs after that, so a colour it sets will stay.
  const engine::Color remembered = myText ? myText->color : engine::Color{};
  const engine::Color white = engine::Color::White();
  const float half = time / 2;
  float elapsed = 0;
  while (elapsed < half) {
    elapsed += engine::Time::Delta();
    SetColor(engine::Lerp(remembered, white, half > 0 ? elapsed / half : 1));
    co_await engine::NextFrame();
  }
  // The overrun of the first half counts towards the second: with halves of 0.2 s, a first half
  // that ended at 0.21 starts the way back at 0.01. A `time` of 0 skips both loops and finishes
  // without waiting a frame.
  elapsed -= half;
  SetColor(white);
  while (elapsed < half) {
    elapsed += engine::Time::Delta();
    SetColor(engine::Lerp(white, remembered, half > 0 ? elapsed / half : 1));
    co_await engine::NextFrame();
  }
  SetColor(remembered);
  if (callback) callback();
}

}  // namespace game
