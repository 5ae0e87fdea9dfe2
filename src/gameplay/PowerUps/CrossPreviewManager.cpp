/*
 * Places the bar at a cell on a preview update, hides it on a refused drop and animates it when a
 * cross is applied. updateSizes asks the next preview update to measure the board again, and the
 * measured gridWidth and gridHeigt feed the arm lengths. An applied cross runs one task for the
 * bar and one flash for each affected letter; each reports to CompleteOne, and the last report
 * refreshes the letters and hides the bar.
 */
#include "gameplay/PowerUps/CrossPreviewManager.h"

#include <algorithm>

#include "core/Extensions/Rectangles.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/Board/GridManager.h"

namespace game {

void CrossPreviewManager::ListFields(engine::FieldList& list) {
  list("MainGridRT", MainGridRT);
  list("GridManagerI", GridManagerI);
  list("myRT", myRT);
  list("CenterRT", CenterRT);
  list("TopRT", TopRT);
  list("BottomRT", BottomRT);
  list("LeftRT", LeftRT);
  list("RightRT", RightRT);
  list("InitialContraction_Curve", InitialContraction_Curve);
  list("InitialContraction_Time", InitialContraction_Time);
  list("CrossScale_Curve", CrossScale_Curve);
  list("CrossScale_Time", CrossScale_Time);
  list("CrossScale_Factor", CrossScale_Factor);
  list("lastSize", lastSize);
}

int CrossPreviewManager::PuzzleSize() {
  const auto session = currentSession();
  return session && session->puzzle ? session->puzzle->max.X : 0;
}

float CrossPreviewManager::LineWidth() {
  // A size of 0 is not stored, so the thickness stays usable once the puzzle is gone.
  if (const int size = PuzzleSize(); size > 0) lastSize = size;
  return GridManager::CalculateLineWidth(lastSize) * 150;
}

void CrossPreviewManager::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_UI_CrossPreviewUpdate::RegisterListener(this, &CrossPreviewManager::OnPreviewUpdate);
  GEvent_UI_CrossDropped::RegisterListener(this, &CrossPreviewManager::OnDropped);
  GEvent_Data_CrossApplied::RegisterListener(this, &CrossPreviewManager::OnApplied);
}

void CrossPreviewManager::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_UI_CrossPreviewUpdate::UnregisterListener(this, &CrossPreviewManager::OnPreviewUpdate);
  GEvent_UI_CrossDropped::UnregisterListener(this, &CrossPreviewManager::OnDropped);
  GEvent_Data_CrossApplied::UnregisterListener(this, &CrossPreviewManager::OnApplied);
}

void CrossPreviewManager::OnDisabled() {
  GC_Satellite::OnDisabled();
  // Its tasks die with it; an apply left marked as running would refuse every later one.
  if (pending_ > 0) AnimatingCross = false;
  // With the count at 0, CompleteOne ignores a flash callback that still arrives.
  pending_ = 0;
  affected_.clear();
}

void CrossPreviewManager::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  updateSizes = true;
  CalculateInitialSizes();
}

void CrossPreviewManager::SetActive(bool shown) {
  for (const auto& part : {CenterRT, TopRT, BottomRT, LeftRT, RightRT}) {
    if (part) part->SetActive(shown);
  }
}

void CrossPreviewManager::CalculateInitialSizes() {
  if (!myRT || !CenterRT || !TopRT || !BottomRT || !LeftRT || !RightRT || !MainGridRT) return;
  if (engine::Object* parent = myRT->Parent()) {
    Extensions::SetSize(myRT->transform, parent->transform.Width(), parent->transform.Height());
  }
  const float line = LineWidth();
  Extensions::SetSize(CenterRT->transform, line, line);
  Extensions::SetWidth(TopRT->transform, line);
  Extensions::SetWidth(BottomRT->transform, line);
  Extensions::SetHeight(LeftRT->transform, line);
  Extensions::SetHeight(RightRT->transform, line);
  // Read before PositionCrossAt, which works out the arms from these two fields.
  gridWidth = MainGridRT->transform.Width();
  gridHeigt = MainGridRT->transform.Height();
  Extensions::SetWidth(LeftRT->transform, (gridWidth - line) * 0.5f);
  Extensions::SetWidth(RightRT->transform, (gridWidth - line) * 0.5f);
  Extensions::SetHeight(TopRT->transform, (gridHeigt - line) * 0.5f);
  Extensions::SetHeight(BottomRT->transform, (gridHeigt - line) * 0.5f);
  PositionCrossAt(0, 0);
  SetActive(false);
}

// Each arm runs from the side of the centre square to the board's edge, measured from the board's
// middle. For a width of 600 and a line of 100, a centre at x = 100 gives left 100 + 300 - 50 =
// 350 and right 300 - 100 - 50 = 150; with the square they add up to 600.
CrossPreviewManager::Arms CrossPreviewManager::FullArms() {
  const float half = LineWidth() * 0.5f;
  const engine::Vec2 centre = CenterRT ? CenterRT->transform.position : engine::Vec2{};
  return {centre.x + gridWidth * 0.5f - half, gridWidth * 0.5f - centre.x - half,
          gridHeigt * 0.5f - centre.y - half, centre.y + gridHeigt * 0.5f - half};
}

void CrossPreviewManager::SetArms(const Arms& arms, float factor) {
  if (LeftRT) Extensions::SetWidth(LeftRT->transform, arms.left * factor);
  if (RightRT) Extensions::SetWidth(RightRT->transform, arms.right * factor);
  if (TopRT) Extensions::SetHeight(TopRT->transform, arms.top * factor);
  if (BottomRT) Extensions::SetHeight(BottomRT->transform, arms.bottom * factor);
}

void CrossPreviewManager::PositionCrossAt(float x, float y) {
  if (!myRT || !CenterRT || !TopRT || !BottomRT || !LeftRT || !RightRT) return;
  const float half = LineWidth() * 0.5f;
  CenterRT->transform.position = {x, y};
  // Undoes the pivot that calculatePivot set for an earlier animation.
  Extensions::SetPivot(&myRT->transform, {0.5f, 0.5f});
  LeftRT->transform.position = {x - half, y};
  RightRT->transform.position = {x + half, y};
  TopRT->transform.position = {x, y + half};
  BottomRT->transform.position = {x, y - half};
  SetArms(FullArms(), 1);
}

engine::Vec2 CrossPreviewManager::ToLocal(engine::Vec2 worldPoint) const {
  if (!myRT) return worldPoint;
  const auto inverse = myRT->transform.ToWorld().Inverse();
  // A transform without an inverse, such as one scaled to 0, leaves the point as it is.
  return inverse ? inverse->Point(worldPoint) : worldPoint;
}

void CrossPreviewManager::OnPreviewUpdate(const GEvent_UI_CrossPreviewUpdate& event) {
  SetActive(event.Position.has_value());
  // Comes before the placing below, which uses the measured sizes.
  if (updateSizes) {
    CalculateInitialSizes();
    updateSizes = false;
  }
  if (!event.Position || !GridManagerI) return;
  // Over a cell without a letter the bar stays where it was.
  if (GridManagerI->GiveMeLetterAt(*event.Position)) {
    const engine::Vec2 local = ToLocal(GridManagerI->CellWorldPosition(*event.Position));
    PositionCrossAt(local.x, local.y);
  }
}

void CrossPreviewManager::OnDropped(const GEvent_UI_CrossDropped& event) {
  updateSizes = true;
  // After a valid drop the bar is not hidden here, because the animation of the applied cross
  // still needs it.
  if (!event.Valid) SetActive(false);
}

void CrossPreviewManager::OnApplied(const GEvent_Data_CrossApplied& event) {
  // A cross that arrives during the animation gets none of its own. The flag is static, so it
  // covers every instance.
  if (AnimatingCross) return;
  updateSizes = true;
  affected_.clear();
  GridManager* board = GridManagerI.Get();
  if (board) {
    for (const IntVector cell : event.FullCrossPostions) {
      Letter* letter = board->GiveMeLetterAt(cell);
      if (!letter) continue;
      const LetterState state = letter->myState();
      if (state != LetterState::Destroyed && state != LetterState::Inactive) {
        affected_.push_back(*letter);
      }
    }
    // The start cell's letter is added whatever its state, and a second time if the loop has
    // already taken it; both entries count.
    if (Letter* start = board->GiveMeLetterAt(event.Initial)) affected_.push_back(*start);
  }
  // One more than the letters, for the bar itself: 6 entries give 7 reports to wait for. Set
  // before the bar and the flashes start, since each of them counts it down.
  pending_ = static_cast<int>(affected_.size()) + 1;
  AnimatingCross = true;
  const engine::Vec2 start = board ? board->CellWorldPosition(event.Initial) : engine::Vec2{};
  Start(AnimateBar(start));
  const float flash = InitialContraction_Time + CrossScale_Time;
  Start(CheckBubbles(affected_));
  for (const auto& letter : affected_) {
    if (letter) letter->FlashAnimation(flash, [this] { CompleteOne(); });
  }
}

// Ends the animation on the call that brings the count to 0; a call with the count already at 0
// changes nothing.
void CrossPreviewManager::CompleteOne() {
  if (pending_ <= 0 || --pending_ > 0) return;
  AnimatingCross = false;
  for (const auto& letter : affected_) {
    if (letter) letter->ForceUpdate();
  }
  affected_.clear();
  SetActive(false);
}

// Takes its own copy of the list, because CompleteOne may clear affected_ during the wait. With
// the default times the wait is (0.1 + 0.2) * 0.4 = 0.12 seconds.
engine::Task CrossPreviewManager::CheckBubbles(std::vector<engine::Handle<Letter>> letters) {
  co_await engine::Seconds((InitialContraction_Time + CrossScale_Time) * 0.4f);
  for (const auto& letter : letters) {
    if (letter) letter->CheckHintBubble();
  }
}

// Moves the pivot to the given point, as a fraction of the bar's size, so that the pulse grows out
// of the start cell. With a width of 600, a local x of 150 gives (150 + 300) / 600 = 0.75; points
// outside are clamped to the edge.
void CrossPreviewManager::calculatePivot(engine::Vec2 worldPoint) {
  if (!myRT) return;
  const engine::Vec2 local = ToLocal(worldPoint);
  const float w = myRT->transform.Width();
  const float h = myRT->transform.Height();
  if (w <= 0 || h <= 0) return;
  Extensions::SetPivot(&myRT->transform, {std::clamp((local.x + w * 0.5f) / w, 0.0f, 1.0f),
                                          std::clamp((local.y + h * 0.5f) / h, 0.0f, 1.0f)});
}

engine::Task CrossPreviewManager::AnimateBar(engine::Vec2 start) {
  calculatePivot(start);
  const Arms full = FullArms();
  float t = 0;
  // A time of 0 skips the loop and with it the division. The last step can pass 1, so the exact
  // lengths are set after the loop.
  while (t < InitialContraction_Time) {
    t += engine::Time::Delta();
    SetArms(full, InitialContraction_Curve.At(t / InitialContraction_Time));
    co_await engine::NextFrame();
  }
  SetArms(full, 1);
  t = 0;
  while (t < CrossScale_Time) {
    t += engine::Time::Delta();
    // A curve value of 1 with the default factor of 0.1 gives a scale of 1.1. The scale at the
    // curve's end is the one this task leaves behind.
    const float k =
        1 + CrossScale_Curve.At(std::clamp(t / CrossScale_Time, 0.0f, 1.0f)) * CrossScale_Factor;
    if (myRT) myRT->transform.scale = {k, k};
    co_await engine::NextFrame();
  }
  // The bar's own share of pending_; if flashes are still running, the last of them ends the
  // animation instead.
  CompleteOne();
}

}  // namespace game
