/*
 * Launches floating texts from three pools, one for each kind, and takes them back when they are
 * done. A launch borrows a text through GiveMe, works out its world positions and calls Animate
 * with a callback that ends in GiveBack. The active flag of a text's object is the only record of
 * whether it is in use, so whatever changes that flag also changes what the pool may hand out.
 * Callbacks hold handles rather than plain pointers, because a text or the manager may be gone
 * when a flight ends.
 */
#include "ui/ScrollView/ScrollingTextManager.h"

#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "ui/Localization/Localization.h"

namespace game {

// Counts 0 while there is no session.
int ScrollingTextManager::foundWords() {
  const auto session = GameController_Template::CurrentSession();
  return session ? session->amountOfWordsFound() + session->GetHiddenUnits() : 0;
}

// Hands out the first inactive text, already activated so that the next call passes it over. The
// pool grows by a copy of the original only when all its texts are busy, and the result is null
// when there is no original to copy.
ScrollingText* ScrollingTextManager::GiveMe(std::vector<engine::Handle<ScrollingText>>& pool,
                                            const engine::Handle<ScrollingText>& original,
                                            const engine::Handle<engine::Object>& parent) {
  for (const auto& text : pool) {
    // Entries whose text no longer exists are skipped, not removed.
    if (text && !text->Owner().IsActive()) {
      text->Owner().SetActive(true);
      return text.Get();
    }
  }
  if (!original) return nullptr;
  ScrollingText& made = engine::CopyOf(*original, parent.Get());
  made.Owner().SetActive(true);
  made.Owner().transform.scale = {1, 1};
  pool.emplace_back(made);
  return &made;
}

void ScrollingTextManager::GiveBack(ScrollingText& text) {
  text.destroyThisCoin();
  // destroyThisCoin() deactivates the object only if autoDeactivate is set; without this line
  // other texts would never become free in the pool.
  text.Owner().SetActive(false);
}

void ScrollingTextManager::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_Data_PlustTimeApplied::RegisterListener(this, &ScrollingTextManager::OnPlusTime);
  GEvent_Data_WordWritten::RegisterListener(this, &ScrollingTextManager::OnWordWritten);
}

// Mirrors RegisterListeners; a listener added there needs its counterpart here.
void ScrollingTextManager::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_Data_PlustTimeApplied::UnregisterListener(this, &ScrollingTextManager::OnPlusTime);
  GEvent_Data_WordWritten::UnregisterListener(this, &ScrollingTextManager::OnWordWritten);
}

void ScrollingTextManager::OnPlusTime(const GEvent_Data_PlustTimeApplied& event) {
  ScrollingText* text = GiveMeTime();
  if (!text || !TimerPosition) return;
  // With the timer at height 3, the text starts at 3.1 and rises 2 units to 5.1 in 2 seconds.
  const engine::Vec2 start = TimerPosition->transform.WorldPosition() + engine::Vec2{0, 0.1f};
  const engine::Handle<ScrollingText> flown(text);
  text->Animate("+" + std::to_string(event.AmountOfTime) + "s", start, 2, {0, 1}, 2, "", 0, {},
                [flown] {
                  if (flown) DestroyThisTime(*flown);
                });
}

void ScrollingTextManager::Launch_Awesome(const GEvent_Data_WordWritten&) {
  ScrollingText* text = GiveMeAwesome();
  if (!text || !AwesomeReferencePositionInit || !AwesomeReferencePositionEnd) return;
  const engine::Handle<ScrollingText> flown(text);
  const engine::Handle<ScrollingTextManager> self(this);
  // The empty string keeps the wording that the text already has. The sound comes once 0.05 of the
  // 2.5 seconds, or 0.125 seconds, has passed.
  text->Animate("", AwesomeReferencePositionInit->transform.WorldPosition(),
                AwesomeReferencePositionEnd->transform.WorldPosition(), 2.5f, "awesome", 0.05f, {},
                [self, flown] {
                  if (!self || !self->Owner().IsActiveInHierarchy()) return;
                  // The wait runs on the manager, not on the text, whose object may be deactivated
                  // as soon as its flight ends.
                  self->Start(self->_waitFor(0.8f, [flown] {
                    if (flown) DestroyThisAwesome(*flown);
                  }));
                });
}

void ScrollingTextManager::Launch_Hidden(const GEvent_Data_WordWritten& event) {
  if (!gridManagerI) return;
  const game::Word& word = event.Word;
  const IntVector first = word.posInitial;
  const IntVector step = word.direction();
  const int n = static_cast<int>(word.GetPositions().size());
  // An empty word would otherwise take the even branch and land on its first cell, since 0 / 2 and
  // -1 / 2 are both 0 in integer division.
  if (n <= 0) return;
  engine::Vec2 anchor;
  if (n % 2 == 1) {
    // Five letters from (2, 1) with step (1, 0) have their middle two steps on, at (4, 1).
    const IntVector middle = first + step * ((n - 1) / 2);
    engine::Object* letter = gridManagerI->GiveMeLetterAt(middle.X, middle.Y);
    if (!letter) return;
    anchor = letter->transform.WorldPosition();
  } else {
    // An even word has no middle letter, so the point between the two inner ones is used: four
    // letters from (2, 1) with step (1, 0) give (4, 1) and (3, 1).
    const IntVector high = first + step * (n / 2);
    const IntVector low = first + step * ((n - 1) / 2);
    engine::Object* a = gridManagerI->GiveMeLetterAt(high.X, high.Y);
    engine::Object* b = gridManagerI->GiveMeLetterAt(low.X, low.Y);
    if (!a || !b) return;
    anchor = (a->transform.WorldPosition() + b->transform.WorldPosition()) / 2;
  }
  // Borrowed only now, so that the returns above leave no text marked as busy.
  ScrollingText* text = GiveMeHidden();
  if (!text) return;
  // Kept within the canvas, the right edge winning over the left, in screen pixels.
  engine::Vec2 screen = engine::Screen::WorldToScreen(anchor);
  const auto* canvas = text->Owner().GetInParents<engine::Canvas>();
  // Widths are in canvas units, and the factor turns them into the pixels in which the anchor is
  // measured.
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const float half = text->Owner().transform.Width() * scale / 2;
  const float width = myCanvasRT ? myCanvasRT->transform.Width() * scale : engine::Screen::Size().x;
  // With half 100 and width 1080, an anchor at 40 moves to 100 and one at 1050 moves to 980.
  if (screen.x - half < 0) screen.x = half;
  if (screen.x + half > width) screen.x = width - half;
  // Animate takes world positions, so the corrected point is turned back.
  const engine::Vec2 start = ToWorld(screen);
  const engine::Handle<ScrollingText> flown(text);
  text->Animate(Localization::Translate("<HIDDEN_WORD_FOUND>"), start, 1.5f, {0, 1}, 3, "", 0, {},
                [flown] {
                  if (flown) DestroyThisHidden(*flown);
                });
}

// The callback is held by value, because the task outlives the call that started it.
engine::Task ScrollingTextManager::_waitFor(float seconds, std::function<void()> callback) {
  co_await engine::Seconds(seconds);
  if (callback) callback();
}

void ScrollingTextManager::ListFields(engine::FieldList& list) {
  list("TimerPosition", TimerPosition);
  list("gridManagerI", gridManagerI);
  list("cam", cam);
  list("myCanvasRT", myCanvasRT);
  list("AwesomeReferencePositionInit", AwesomeReferencePositionInit);
  list("AwesomeReferencePositionEnd", AwesomeReferencePositionEnd);
  list("timePool", timePool);
  list("originalTime", originalTime);
  list("timeParent", timeParent);
  list("hiddenPool", hiddenPool);
  list("originalHidden", originalHidden);
  list("HiddenParent", HiddenParent);
  list("awesomePool", awesomePool);
  list("originalAwesome", originalAwesome);
  list("AwesomeParent", AwesomeParent);
}

}  // namespace game
