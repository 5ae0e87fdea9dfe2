/*
 * Shows a run of daily gifts as pooled slates, gives today's gift on a tap or when a timer ends,
 * and closes after the reward chest. InitializePopUp resets the state and hides the slates,
 * RunThroughSchedule fills them, and Opened then makes the panel visible, starts AutoPick and
 * scrolls to today's slate. A tap and AutoPick meet in GiveGiftToPlayer; its answer goes to
 * GiftAnswer and on to FinishClosing, either directly or through the chest's closing event. The
 * flags clickable, taking_ and closing_ guard these steps, and InitializePopUp clears them for the
 * next opening.
 */
#include "daily/DailyGift/DailyGiftPanelUI.h"

#include <algorithm>
#include <vector>

#include "daily/DailyGift/DailyGiftManager.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "progression/Rewards/ChestPopUp.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

// Without a remote configuration the time is 0, so AutoPick takes the gift right after its
// fade-in.
int DailyGiftPanelUI::AutoPickTime() {
  const auto remote = RemoteConfigManager::DailyGift();
  return remote ? remote->AUTO_PICK_TIME : 0;
}

void DailyGiftPanelUI::SetForegroundAlpha(float alpha) {
  for (const auto& group : ForegroundCG) {
    if (group) group->alpha = alpha;
  }
}

// Opening.

void DailyGiftPanelUI::InitializePopUp() {
  OnClosePopUp.Clear();
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &DailyGiftPanelUI::ClosedChest);
  clickable = false;
  taking_ = false;
  closing_ = false;
  if (myCG) myCG->alpha = 0;
  SetForegroundAlpha(0);
  // FreeSlate takes an inactive slate as free, so the whole pool is hidden before the run is laid
  // out again. A slate left active would be passed over and a new copy made in its place.
  for (const auto& slate : SlatePool) {
    if (slate) slate->Owner().SetActive(false);
  }
  const engine::Handle<DailyGiftPanelUI> self(this);
  RunThroughSchedule([self] {
    if (self) self->Start(self->Opened());
  });
}

engine::Task DailyGiftPanelUI::Opened() {
  co_await engine::NextFrame();
  if (myCG) myCG->alpha = 1;
  const engine::Handle<DailyGiftPanelUI> self(this);
  if (animationPanel) {
    animationPanel->StartEnterAnimation([self] {
      if (self) self->clickable = true;
    });
  } else {
    clickable = true;
  }
  // Keeps a countdown that is already running, so that two never count side by side.
  if (!autoPickCor.Running()) autoPickCor = Start(AutoPick());
  co_await engine::NextFrame();
  if (scrollRect && scrollRect->content) CalculateCenterItem(*scrollRect->content);
}

void DailyGiftPanelUI::Initialize(std::function<void()> callback) {
  for (const auto& slate : SlatePool) {
    if (slate) slate->Owner().SetActive(false);
  }
  RunThroughSchedule(std::move(callback));
}

// Reuses the first inactive slate of the pool, or copies OriginalSlate and adds the copy to the
// pool. Activating the slate is what marks it as taken, so the next call moves on to another one.
// OriginalSlate must be set; RunThroughSchedule checks that before it calls.
DailyGiftSlate& DailyGiftPanelUI::FreeSlate() {
  for (const auto& slate : SlatePool) {
    if (!slate || slate->Owner().IsActive()) continue;
    slate->Owner().SetActive(true);
    slate->Owner().MoveToBack();
    return *slate;
  }
  DailyGiftSlate& slate = engine::CopyOf(*OriginalSlate, CloneTo.Get());
  slate.Owner().transform.scale = {1, 1};
  slate.Owner().SetActive(true);
  slate.Owner().MoveToBack();
  SlatePool.emplace_back(slate);
  return slate;
}

void DailyGiftPanelUI::RunThroughSchedule(std::function<void()> done) {
  const auto manager = DailyGiftManager_Template::instance();
  if (!manager || !OriginalSlate || !ContentPast || !ContentUpComing) {
    // The callback runs even when nothing can be laid out, so that the opening still goes on to
    // Opened.
    if (done) done();
    return;
  }
  const std::vector<DailyGift> schedule = manager->DailyGiftScheduleList();
  CurrentSlate = nullptr;
  // Counts down the slates that have yet to report. SetVLGs needs the full number of past days, so
  // it runs on the last report; an empty schedule never reports, and the sizes stay as they were.
  int pending = static_cast<int>(schedule.size());
  int past = 0;
  const engine::Handle<DailyGiftPanelUI> self(this);
  // Captures locals by reference, which holds because each slate reports inside its Initialize
  // call, before this method returns. The click listener below outlives the call and therefore
  // captures a handle instead.
  const auto report = [&](DailyGiftStateEnum state, DailyGiftSlate& slate) {
    if (state == DailyGiftStateEnum::ToOpen) CurrentSlate = slate;
    if (state == DailyGiftStateEnum::Opened) ++past;
    if (--pending == 0) SetVLGs(past);
  };
  for (int index = 0; index < static_cast<int>(schedule.size()); ++index) {
    FreeSlate().Initialize(
        index, schedule[index], *ContentPast, *ContentUpComing, INITIAL_WAIT_TIME,
        [self](int day, const DailyGift& gift, DailyGiftSlate& slate) {
          if (self) self->SlateClicked(day, gift, slate);
        },
        report);
  }
  if (done) done();
}

// Sizes the stack of past slates from their number. With S = 390, p = 0.85 and three past days, b
// is 780 and the height is 390 + 663 - 117 = 936; one day gives b = 0 and a height of 390. The
// spacing is negative, here -663, so that the slates overlap.
void DailyGiftPanelUI::SetVLGs(int past) {
  const float S = PastSlateSize;
  const float p = percOfLastUnderNextSlate;
  const float b = S * static_cast<float>(past - 1);
  pastContentSize = S + b * p - b * (1 - p);
  if (ContentPast) ContentPast->transform.SetExtent(engine::Axis::Y, pastContentSize);
  if (PastContentVLG) PastContentVLG->spacing = S * -2 * 0.85f;
}

void DailyGiftPanelUI::CalculateCenterItem(engine::Object& content) {
  if (!ContentPast) return;
  const int n = static_cast<int>(SlatePool.size());
  // ShowWholeDaysOnly shortens this height, so the designed one is remembered the first time and
  // put back before each new measurement. Otherwise each pass would start from the list as the
  // last one had cut it.
  if (auto* list = scrollRect ? scrollRect->Owner().Get<engine::LayoutElement>() : nullptr) {
    if (designedDaysHeight_ < 0) designedDaysHeight_ = list->preferredHeight;
    list->preferredHeight = designedDaysHeight_;
  }
  engine::Layout::Update(Owner().Root());
  int k = 0;
  for (const auto& child : ContentPast->Children()) k += child->IsActive() ? 1 : 0;
  const int days = std::min<int>(
      n,
      static_cast<int>(DailyGiftManager_Template::instance()
                           ? DailyGiftManager_Template::instance()->DailyGiftScheduleList().size()
                           : 0));
  // The step per past day is 120 when just one day is left after the past ones, otherwise 180. Two
  // past days out of three give 120, two out of five give 180. No past day gives a negative
  // offset, which the next line raises to 0.
  float offset = static_cast<float>(k - 1) * (days == k + 1 ? 120.0f : 180.0f);
  offset = std::max(offset, 0.0f);
  const auto* group = content.Get<engine::VerticalGroup>();
  const float pad = k > 0 && group ? group->padding.bottom : 0;
  const float pos = offset + pastContentSize + pad - 210;
  const float h = content.transform.Height();
  if (!scrollRect || h <= 0) return;
  // The position is kept within the content and then turned into a share of its height: 1086 in a
  // content of 3000 gives 0.362. The check for h above rules out a division by zero.
  scrollRect->SetNormalizedPosition(engine::Axis::Y,
                                    std::clamp(std::clamp(pos, 0.0f, h) / h, 0.0f, 1.0f));
  ShowWholeDaysOnly(content);
}

void DailyGiftPanelUI::ShowWholeDaysOnly(engine::Object& content) {
  auto* list = scrollRect ? scrollRect->Owner().Get<engine::LayoutElement>() : nullptr;
  if (!list || !ContentUpComing || !ContentPast) return;
  const engine::Transform& view = scrollRect->Viewport().transform;
  // World units per local unit along the vertical axis. Bounds are compared in world units, while
  // positions and preferred heights are local, so each result is divided by this scale before it
  // is applied.
  const float scale = view.ToWorld().Direction({0, 1}).y;
  if (scale <= 0) return;
  const auto bounds = [](const engine::Object& object) { return object.transform.WorldBounds(); };

  // Today's gift first: scrolled the least that shows it whole, its top if it cannot be.
  if (CurrentSlate) {
    const engine::Rect today = bounds(CurrentSlate->Owner());
    const engine::Rect shown = view.WorldBounds();
    // In a view from 0 to 1000, a slate from -80 to 620 is lifted by 80 and rests on the bottom
    // edge. One from -80 to 1100 would then stick out at the top, so the lift becomes -100 and its
    // top meets the top of the view.
    float lift = std::max(shown.min.y - today.min.y, 0.0f);
    if (today.max.y + lift > shown.max.y) lift = shown.max.y - today.max.y;
    content.transform.position.y += lift / scale;
  }

  // The days from the top down: the later ones, today's, then the stack of those given, each
  // drawn over the bottom of the one above it.
  std::vector<const engine::Object*> slates;
  for (const auto* days : {&ContentUpComing, &ContentPast}) {
    for (const auto& child : (*days)->Children()) {
      if (child->IsActive()) slates.push_back(child.get());
    }
  }
  const engine::Rect shown = view.WorldBounds();
  const auto* group = ContentUpComing->Get<engine::VerticalGroup>();
  const float gap = (group ? group->spacing : 0) * scale;
  float fromTop = 0;
  float fromBottom = 0;
  for (std::size_t i = 0; i < slates.size(); ++i) {
    const engine::Rect slate = bounds(*slates[i]);
    // A day lies across the top edge, so the list has to end below it, in the middle of the next
    // gap. With the edge at 1000, the day's bottom at 900 and a gap of 20, 110 is cut off.
    if (slate.min.y < shown.max.y && slate.max.y > shown.max.y) {
      fromTop = shown.max.y - slate.min.y + gap / 2;
    }
    if (i > 0 && slate.min.y < shown.min.y && slate.max.y > shown.min.y) {
      // Up to the middle of the gap under the day above, or, where this day lies over that one's
      // bottom, up to its own top.
      const float above = bounds(*slates[i - 1]).min.y;
      // With the upper day's bottom at 120 and this day's top at 100, the cut goes to 110. With
      // that bottom at 60 the two overlap, and the cut goes to 100.
      const float bottom = above > slate.max.y ? (above + slate.max.y) / 2 : slate.max.y;
      fromBottom = std::max(bottom - shown.min.y, 0.0f);
    }
  }
  if (fromTop <= 0 && fromBottom <= 0) return;
  list->preferredHeight = std::max(view.Height() - (fromTop + fromBottom) / scale, 0.0f);
  engine::Layout::Update(Owner().Root());
  // The content hangs from the top of the list: lift it by as much as the top came down.
  content.transform.position.y += fromTop / scale;
}

// Taking the gift.

void DailyGiftPanelUI::SlateClicked(int, const DailyGift&, DailyGiftSlate& slate) {
  if (!clickable || slate.myState != DailyGiftStateEnum::ToOpen) return;
  autoPickCor.Stop();
  GiveGiftToPlayer();
}

void DailyGiftPanelUI::GiveGiftToPlayer() {
  // The flag stays set until InitializePopUp clears it, so one opening asks for the gift once,
  // however often a tap and the timer coincide.
  if (std::exchange(taking_, true)) return;
  const auto manager = DailyGiftManager_Template::instance();
  if (!manager) return GiftAnswer(false);
  const engine::Handle<DailyGiftPanelUI> self(this);
  // The answer may come now or frames later; the panel waits, faded but open.
  manager->IsGiftReady([self](bool due) {
    if (self) self->GiftAnswer(due);
  });
}

void DailyGiftPanelUI::GiftAnswer(bool due) {
  const auto manager = DailyGiftManager_Template::instance();
  if (!due || !manager) {
    ClosePopUp();
    return FinishClosing();
  }
  // Heard before giving: a chest that cannot show its rewards closes before giving returns.
  GEvent_ChestPopUp_Closed::RegisterListener(this, &DailyGiftPanelUI::ClosedChest);
  const DailyGift* given = manager->GivePlayerDailyGift(true);
  ClosePopUp();
  // The chest may have closed during the giving, in which case ClosedChest has already run
  // FinishClosing.
  if (closing_) return;
  // With no chest pop-up active there is no closing event to wait for, so the panel finishes here.
  // Otherwise ClosedChest does it later.
  if (!given || given->Rewards.empty() ||
      !PopUp_Template::IsAdvancedPopUpActive(ChestPopUp::CHEST_ADV_POPUP)) {
    FinishClosing();
  }
}

void DailyGiftPanelUI::ClosePopUp() {
  if (!clickable) return;
  Start(FadeOut());
}

// Makes the panel invisible but leaves its object active, because OnDisabled would drop the
// listener that waits for the chest.
engine::Task DailyGiftPanelUI::FadeOut() {
  co_await engine::Seconds(CLOSE_ANIM_TIME);
  if (myCG) myCG->alpha = 0;
}

void DailyGiftPanelUI::ClosedChest(const GEvent_ChestPopUp_Closed&) { FinishClosing(); }

void DailyGiftPanelUI::FinishClosing() {
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &DailyGiftPanelUI::ClosedChest);
  // Several paths can lead here; the first one sets the flag and the later ones leave, so the
  // callbacks are not sent twice.
  if (std::exchange(closing_, true)) return;
  const engine::Handle<DailyGiftPanelUI> self(this);
  const auto end = [self] {
    if (!self) return;
    if (self->myCG) self->myCG->alpha = 0;
    // The signal is copied and emptied before the callbacks run. A callback that registers a new
    // listener thus keeps it for the next closing, instead of losing it to a later Clear.
    const engine::Signal<> callbacks = OnClosePopUp;
    OnClosePopUp.Clear();
    callbacks.Emit();
    self->Owner().SetActive(false);
  };
  if (animationPanel && animationPanel->myAnimator()) {
    animationPanel->StartExitAnimation(end);
  } else {
    end();
  }
}

// The auto-pick.

engine::Task DailyGiftPanelUI::AutoPick() {
  SetForegroundAlpha(0);
  float waited = 0;
  // Lets the slates' button delay, which is the same INITIAL_WAIT_TIME, pass before the fade
  // begins. With an auto-pick time of 5 the gift is taken after about 0.1 + 0.2 + 5 = 5.3 seconds.
  while (waited <= INITIAL_WAIT_TIME) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
  }
  float elapsed = 0;
  while (elapsed < FADE_TIME_ANIMATION) {
    elapsed += engine::Time::Delta();
    const float alpha = std::clamp(elapsed / FADE_TIME_ANIMATION, 0.0f, 1.0f);
    SetForegroundAlpha(alpha);
    // The slate's buttons fade in together with the foreground and start to take input near the
    // end of the fade.
    if (CurrentSlate) CurrentSlate->SetAnimationAlpha(alpha);
    co_await engine::NextFrame();
  }
  SetForegroundAlpha(1);
  if (CurrentSlate) CurrentSlate->SetAnimationAlpha(1);
  float counter = 0;
  // The time is read anew on each pass, so a changed configuration applies to a running countdown.
  // A time of 0 still waits at least one frame, since 0 <= 0 holds at first.
  while (counter <= static_cast<float>(AutoPickTime())) {
    co_await engine::NextFrame();
    counter += engine::Time::Delta();
  }
  GiveGiftToPlayer();
}

void DailyGiftPanelUI::OnDisabled() {
  autoPickCor.Stop();
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &DailyGiftPanelUI::ClosedChest);
  // Empties ContentPast of pooled slates, whose active children CalculateCenterItem counts. The
  // next Initialize of a slate picks its container again.
  for (const auto& slate : SlatePool) {
    if (slate && ContentUpComing) slate->Owner().SetParent(ContentUpComing.Get());
  }
}

void DailyGiftPanelUI::ListFields(engine::FieldList& list) {
  // The base class lists its own fields first. SlatePool, CurrentSlate and the flags are left out,
  // as they are filled while the panel runs.
  AdvancedPopUp::ListFields(list);
  list("myCG", myCG);
  list("ForegroundCG", ForegroundCG);
  list("scrollRect", scrollRect);
  list("animationPanel", animationPanel);
  list("ContentUpComing", ContentUpComing);
  list("ContentPast", ContentPast);
  list("PastContentVLG", PastContentVLG);
  list("PastSlateSize", PastSlateSize);
  list("percOfLastUnderNextSlate", percOfLastUnderNextSlate);
  list("pastContentSize", pastContentSize);
  list("OriginalSlate", OriginalSlate);
  list("CloneTo", CloneTo);
}

}  // namespace game
