/*
 * Runs the multiplayer pop-up from opening to close, and the pooled match rows, tabs and search in
 * between. InitPopUp starts a fade and hands one shared step to both the fade and
 * OnUpdateMatchesFinished; the second call of that step brings the panel in. UpdateMatchesData
 * refills the rows and then calls whatever OnUpdateMatchesFinished holds at that time. ClosePopUp
 * fades again and ends in FinalClose, which picks the way out from isAbort and NoFinalClose. The
 * closing signals are static, so listeners are shared by all instances, and delayed callbacks hold
 * handles because the pop-up may be gone when they run.
 */
#include "GameFlow/Multiplayer/ZelkorMultiplayerPopUp.h"

#include <algorithm>
#include <utility>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/MultiplayerEvents.h"
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "core/Profile/Profile.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "core/Trace.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "progression/Tournaments/LeaderboardPanel.h"
#include "screens/Multiplayer/SearchScreenUI.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/Toasts/Toast.h"

namespace game {

namespace {

/// The ad pacing's name for this screen, and every one of its checks.
constexpr auto kPacingScene = "TOURNAMENTS";
constexpr int kAllPacingChecks = 63;

/// The list's rows, as the template lays them out.
constexpr float kRowHeight = 300;
constexpr float kRowSpacing = 36;
constexpr float kRowsPadding = 48;

// Lets callers switch parts that a layout may lack without testing each handle.
void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Searching and refreshing need the match service; without a network they only say so.
bool Reachable() {
  if (platform::Device::Current().reachable) return true;
  Toast::ShowToast(Localization::Translate("<NET_ERROR>"));
  return false;
}

}  // namespace

// The pointer leads into the container, so it must not be kept beyond the container's life.
TournamentUISerialized* ZelkorMultiplayerPopUp::tournamentsUIMgr() {
  return contestContainer ? &contestContainer->tournamentsUIMgr : nullptr;
}

// The set-up and the opening.

void ZelkorMultiplayerPopUp::InitPopUp() {
  Interactable = false;
  ContinueAvalaible = false;
  isAbort = false;
  closing_ = false;
  if (searchingScreen) searchingScreen->SetActive(false);
  Show(loadingScreen, true);
  AdManager_Template::OnInterstitialClosed.Remove(this,
                                                  &ZelkorMultiplayerPopUp::OnInterstitialClosed);
  AdManager_Template::Banner_Hide();
  ShowLeaderboard();
  SetPanelAlpha(0);
  if (Foreground) Foreground->SetEnabled(false);
  // The count must be back at zero before the step is handed out, or a reopened pop-up would take
  // its first call for the second.
  openingCalls_ = 0;
  const engine::Handle<ZelkorMultiplayerPopUp> self(this);
  const auto step = [self] {
    if (self) self->OpeningStep();
  };
  // Fade and matches share the same step, so it does not matter which of them finishes first.
  OnUpdateMatchesFinished = step;
  Trace::Log("M-PopUp: init finished");
  // A closing fade may still be running; left alone, it would go on to FinalClose and shut the
  // pop-up that is now opening.
  fade_.Stop();
  fade_ = Start(PreloadFade(step));
}

// Raises the preload image from clear to opaque, then runs `then` in the same frame in which full
// opacity was set. The callback is taken by value so that it lives in the coroutine across the
// waits.
engine::Task ZelkorMultiplayerPopUp::PreloadFade(std::function<void()> then) {
  if (PreLoadForeground) {
    PreLoadForeground->Owner().SetActive(true);
    PreLoadForeground->SetEnabled(true);
    PreLoadForeground->color = engine::Color::White().WithAlpha(0);
  }
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame();
    // Time is added after the wait, so the first visible step already has some alpha. With frames
    // of 0.12 s the alpha goes 0.4, 0.8, and then 0.36 / 0.3 = 1.2, which is cut to 1.
    elapsed += engine::Time::Delta();
    if (PreLoadForeground) {
      PreLoadForeground->color =
          engine::Color::White().WithAlpha(std::min(1.0f, elapsed / kPreloadFade));
    }
    if (elapsed >= kPreloadFade) break;
  }
  if (then) then();
}

// The first call comes from the preload fade, the second from the matches arriving: the panel
// comes in only once both are done.
void ZelkorMultiplayerPopUp::OpeningStep() {
  if (++openingCalls_ == 1) {
    AdManager::AdCheck_SetScene(kPacingScene, kAllPacingChecks);
    return;
  }
  Trace::Log("M-PopUp: enterAnim 1st & Check User Tournament finished");
  AfterOpeningFirstAnim.EmitOnce();
  SetPanelAlpha(1);
  if (Foreground) Foreground->SetEnabled(true);
  // The preload image goes only after the panel and its foreground are visible, so no empty frame
  // shows between them.
  if (PreLoadForeground) PreLoadForeground->Owner().SetActive(false);
  const engine::Handle<ZelkorMultiplayerPopUp> self(this);
  const auto entered = [self] {
    // The signal is static and is emitted even if the pop-up has gone during the animation; only
    // what follows needs the instance.
    AfterOpeningSecondAnim.EmitOnce();
    Trace::Log("M-PopUp: enterAnim 2nd");
    if (!self) return;
    self->Interactable = true;
    if (self->DoAfterEnterAnim) self->DoAfterEnterAnim();
  };
  if (animator) {
    animator->StartEnterAnimation(entered);
  } else {
    // Without an animator the panel counts as entered at once, so Interactable and
    // DoAfterEnterAnim do not depend on one.
    entered();
  }
}

void ZelkorMultiplayerPopUp::SetPanelAlpha(float alpha) {
  if (MainPanelCG) MainPanelCG->alpha = alpha;
  if (BackgroundCG) BackgroundCG->alpha = alpha;
}

// The matches.

void ZelkorMultiplayerPopUp::UpdateMatchesData(
    const std::vector<std::shared_ptr<MatchData>>& list) {
  // Old rows go back first, so the same objects serve the new list and the pool grows only when
  // the list is longer than before.
  ReleaseRows();
  ShowLeaderboard();
  for (const auto& match : list) {
    // If no row can be made, the match is left out and the rest of the list goes on.
    if (MatchUI* row = TakeRow()) row->Initialize(match);
  }
  FitRows();
  Show(loadingScreen, false);
  if (OnUpdateMatchesFinished) OnUpdateMatchesFinished();
}

// The list drags only as far as its rows reach.
void ZelkorMultiplayerPopUp::FitRows() {
  if (!matchesParent) return;
  const auto rows = static_cast<float>(matchesUI_inUse.size());
  // Spacing lies only between rows, hence one gap fewer than rows: three rows give 48 + 900 + 72 =
  // 1020, one gives 348. An empty list is set to 0 apart, since the formula would give 48 - 36 =
  // 12.
  const float height = rows > 0 ? kRowsPadding + rows * kRowHeight + (rows - 1) * kRowSpacing : 0;
  matchesParent->transform.SetExtent(engine::Axis::Y, height);
  // A list dragged earlier returns to its origin, as the new height may be shorter than the old
  // offset.
  matchesParent->transform.position = {0, 0};
}

void ZelkorMultiplayerPopUp::ReleaseRows() {
  for (const auto& row : matchesUI_inUse) {
    if (!row) continue;
    row->Clear();
    // Being inactive is what marks a row as free for TakeRow. The row stays in matchUIPool; only
    // the in-use list forgets it.
    row->Owner().SetActive(false);
  }
  matchesUI_inUse.clear();
}

// Returns the first inactive row of the pool, or a new one when all are taken. The row is
// activated before returning, so the next call cannot hand it out again. Null means that no row
// could be made.
MatchUI* ZelkorMultiplayerPopUp::TakeRow() {
  for (const auto& row : matchUIPool) {
    if (row && !row->Owner().IsActive()) {
      row->Owner().SetActive(true);
      matchesUI_inUse.push_back(row);
      return row.Get();
    }
  }
  MatchUI* row = MakeRow();
  if (!row) return nullptr;
  matchesUI_inUse.emplace_back(row);
  row->Owner().SetActive(true);
  return row;
}

MatchUI* ZelkorMultiplayerPopUp::MakeRow() {
  if (!matchPrefab) return nullptr;
  // Without a list parent the copy hangs under the pop-up itself, so it still goes away with it.
  engine::Object& copy = matchPrefab->Root().Copy(matchesParent ? matchesParent.Get() : &Owner());
  MatchUI* row = copy.Get<MatchUI>();
  if (!row) {
    Trace::LogError("M-PopUp: the match row template has no MatchUI");
    // A copy without the component is of no use as a row, so it is destroyed here and never
    // reaches the pool.
    copy.Destroy();
    return nullptr;
  }
  // Only the pool is updated here; the caller activates the row and adds it to matchesUI_inUse.
  matchUIPool.emplace_back(row);
  return row;
}

void ZelkorMultiplayerPopUp::PrecreateMatchRows() {
  for (int i = 0; i < kPrecreatedRows; ++i) {
    MatchUI* row = MakeRow();
    // A failure would repeat for each further copy of the same template, so the loop ends at the
    // first.
    if (!row) return;
    row->Owner().SetActive(true);
    // Counted as in use, these rows cannot be taken until ReleaseRows frees them, which the next
    // UpdateMatchesData does before it fills the list.
    matchesUI_inUse.emplace_back(row);
  }
}

void ZelkorMultiplayerPopUp::ReclaimMatches(const std::vector<std::shared_ptr<MatchData>>& list) {
  if (!list.empty()) {
    ShowMatchesLayout();
    if (reclaimMatchesUI) {
      const engine::Handle<ZelkorMultiplayerPopUp> self(this);
      reclaimMatchesUI->Initialize(list, [self] {
        if (self) self->ShowLeaderboard();
      });
    }
  }
  // Reached for an empty list too, so having nothing to reclaim still lets the player act.
  Interactable = true;
}

bool ZelkorMultiplayerPopUp::HasRemaining(
    const MatchData& match, const std::vector<std::shared_ptr<MatchData>>& remainingMatches) {
  const auto& opponent = match.Opponent();
  if (!opponent) return false;
  return std::ranges::any_of(remainingMatches, [&](const std::shared_ptr<MatchData>& each) {
    // Opponents are compared by user id, since two matches may hold separate records of one user.
    // If `match` itself is in the list, it counts as well.
    return each && each->Opponent() && each->Opponent()->UserId == opponent->UserId;
  });
}

std::vector<std::string> ZelkorMultiplayerPopUp::GetAllRematchUsers(
    const std::vector<std::shared_ptr<MatchData>>& matches) {
  const auto flow = GameFlow_Template::i();
  const std::vector<std::string> none;
  // `none` is a named local so that the reference has a list to bind to while no profile is
  // loaded; then no opponent is filtered out.
  const auto& asked = flow && flow->Profile ? flow->Profile->RematchUsers : none;
  std::vector<std::string> users;
  for (const auto& match : matches) {
    if (!match || !match->Opponent()) continue;
    const std::string& id = match->Opponent()->UserId;
    // Only the profile's list is checked, not the result so far: matches against A, B and A, with
    // B already asked, give A and A.
    if (std::ranges::find(asked, id) == asked.end()) users.push_back(id);
  }
  return users;
}

// The search.

void ZelkorMultiplayerPopUp::SearchMatch() {
  if (!Reachable()) return;
  if (ContinueAvalaible) return AcceptButtonClicked();
  if (!searchingScreen) return;
  searchingScreen->SetActive(true);
  const auto flow = GameFlow_Template::i();
  // Without a loaded profile the screen is given an empty user and opens all the same.
  searchingScreen->Initialize(flow && flow->Profile ? flow->Profile->User
                                                    : std::optional<ZelkorUser>());
}

void ZelkorMultiplayerPopUp::OnSearchMatchCompleted(std::shared_ptr<MatchData> match) {
  // The time-out must stop first or it would show the button early: for a match found 4 s into a
  // search it would fire at 5 s, whereas the wait below ends at 7 s.
  StopSearchTimeout();
  GEvent_Multiplayer_Search_Match event;
  // `match` is handed over to the event and is empty from here on.
  event.MatchData = std::move(match);
  event.FireEvent();
  // The time system's wait outlives this pop-up, so it finds the screen again through a handle.
  const engine::Handle<SearchScreenUI> screen = searchingScreen;
  const auto accept = [screen] {
    if (screen) screen->ActiveAcceptButton();
  };
  if (const auto time = TimeSystem::i()) {
    time->WaitFor(kAcceptAfterMatch, accept);
  } else {
    // Without the time system the wait runs as this pop-up's own task and ends with it.
    Start(WaitSeconds(kAcceptAfterMatch, accept));
  }
}

// The starter has to keep the task in timeoutSearch, since StopSearchTimeout can reach it only
// through that handle.
engine::Task ZelkorMultiplayerPopUp::TimeoutSearchMatch() {
  co_await engine::Seconds(kSearchTimeout);
  if (searchingScreen) searchingScreen->ActiveAcceptButton();
  timeoutSearch = {};
}

void ZelkorMultiplayerPopUp::StopSearchTimeout() {
  timeoutSearch.Stop();
  timeoutSearch = {};
}

void ZelkorMultiplayerPopUp::AcceptButtonClicked() {
  // The signal is shared, so listeners left by others are dropped and GoToGame alone runs when
  // this close finishes.
  DoOnClose.Clear();
  DoOnClose.Add(this, &ZelkorMultiplayerPopUp::GoToGame);
  // Set before the close begins, because FinalClose reads it after the fade to skip the exit
  // animation.
  NoFinalClose = true;
  ClosePopUp();
}

// Starting the match itself is the match service's.
void ZelkorMultiplayerPopUp::GoToGame() {
  if (searchingScreen) searchingScreen->SetActive(false);
  DoOnClose.Clear();
}

// The rematch panel.

void ZelkorMultiplayerPopUp::RematchButtonClicked() {
  if (!rematchPanel) return;
  const engine::Handle<ZelkorMultiplayerPopUp> self(this);
  // Set before Rematch, so the action is in place whenever the panel closes. The DoOnClose used
  // inside is the pop-up's static signal, not the panel's member. NoFinalClose is not raised here,
  // so this close may play the exit animation, unlike the one in AcceptButtonClicked.
  rematchPanel->DoOnClose = [self] {
    if (!self) return;
    DoOnClose.Clear();
    DoOnClose.Add(self.Get(), &ZelkorMultiplayerPopUp::GoToGame);
    self->ClosePopUp();
  };
  rematchPanel->Rematch();
}

void ZelkorMultiplayerPopUp::DeclineButtonClicked() {
  if (!rematchPanel) return;
  // Replaces the action of an earlier rematch press, which would otherwise close the whole pop-up
  // after a decline.
  rematchPanel->DoOnClose = [] {};
  rematchPanel->DeclineRematch();
}

void ZelkorMultiplayerPopUp::RefreshMatches() {
  if (!Reachable()) return;
  ShowLoadingLayout();
  const engine::Handle<ZelkorMultiplayerPopUp> self(this);
  // Takes the place of the opening step, so matches that arrive after a refresh do not play the
  // entry again but only run DoAfterEnterAnim.
  OnUpdateMatchesFinished = [self] {
    if (self && self->DoAfterEnterAnim) self->DoAfterEnterAnim();
  };
}

// The tabs.

void ZelkorMultiplayerPopUp::ShowLeaderboard() {
  Show(matchesLayout, false);
  if (leaderboardPanel) leaderboardPanel->Owner().SetActive(true);
  // The button of the tab on show is switched off and the other one on, so a press always changes
  // the tab. ShowMatchesLayout mirrors this.
  if (LeaderBoardBtn) LeaderBoardBtn->Interactable(false);
  if (MatchesBtn) MatchesBtn->Interactable(true);
  Show(loadingScreen, false);
}

void ZelkorMultiplayerPopUp::ShowMatchesLayout() {
  Show(matchesLayout, true);
  if (leaderboardPanel) leaderboardPanel->Owner().SetActive(false);
  if (LeaderBoardBtn) LeaderBoardBtn->Interactable(true);
  if (MatchesBtn) MatchesBtn->Interactable(false);
}

void ZelkorMultiplayerPopUp::ShowLoadingLayout() { Show(loadingScreen, true); }

void ZelkorMultiplayerPopUp::ClearLeaderboardData() {
  if (leaderboardPanel) leaderboardPanel->ClearData();
}

// The close.

void ZelkorMultiplayerPopUp::ClosePopUp() {
  // One close for each opening, however often it is asked for.
  if (std::exchange(closing_, true) || !Owner().IsActiveInHierarchy()) return;
  Interactable = false;
  // A time-out that ran on would show the accept button on a search screen that is closing.
  StopSearchTimeout();
  if (searchingScreen) searchingScreen->SetActive(false);
  Show(loadingScreen, false);
  const engine::Handle<ZelkorMultiplayerPopUp> self(this);
  // Stops an opening fade that is still running, so its step cannot bring the panel in during the
  // close.
  fade_.Stop();
  fade_ = Start(PreloadFade([self] {
    if (!self) return;
    AdManager::AdCheck_SetToLastScene(kAllPacingChecks);
    // The body runs one frame later, after FinalClose below has already been called; with an
    // animator, the exit animation has therefore started before the panel turns transparent.
    self->WaitFrame([self] {
      if (!self) return;
      if (self->PreLoadForeground) self->PreLoadForeground->Owner().SetActive(false);
      self->SetPanelAlpha(0);
      if (self->Foreground) self->Foreground->SetEnabled(true);
      AfterClosingFirstAnim.EmitOnce();
    });
    self->FinalClose();
  }));
}

// Ends the close in one of three ways: an abort hides at once and then tells the listeners,
// NoFinalClose tells them first and hides a frame later, and otherwise the exit animation runs
// before both. Rows and leaderboard data are cleared beforehand in each case.
void ZelkorMultiplayerPopUp::FinalClose() {
  AdManager_Template::OnInterstitialClosed.Remove(this,
                                                  &ZelkorMultiplayerPopUp::OnInterstitialClosed);
  ReleaseRows();
  ClearLeaderboardData();
  // The callbacks hold the object rather than this component, as hiding needs nothing else.
  const engine::Handle<engine::Object> object(Owner());
  if (isAbort) {
    Owner().SetActive(false);
    DoOnClose.EmitOnce();
  } else if (NoFinalClose) {
    // Listeners run while the pop-up is still active, so what they bring up can appear before it
    // goes. If one of them hides it, WaitFrame does nothing, and nothing is left to hide.
    DoOnClose.EmitOnce();
    NoFinalClose = false;
    WaitFrame([object] {
      if (object) object->SetActive(false);
    });
  } else {
    NoFinalClose = false;
    const auto gone = [object] {
      AfterClosingSecondAnim.EmitOnce();
      if (object) object->SetActive(false);
      // Emitted last, so listeners find the pop-up already hidden.
      DoOnClose.EmitOnce();
    };
    if (animator) {
      animator->StartExitAnimation(gone);
    } else {
      gone();
    }
  }
}

void ZelkorMultiplayerPopUp::OnInterstitialClosed(Ad_Video_Interstitial&, const AdInfo&) {
  FinalClose();
  AdManager_Template::OnInterstitialClosed.Remove(this,
                                                  &ZelkorMultiplayerPopUp::OnInterstitialClosed);
  Owner().SetActive(false);
  // EmitOnce empties the signal, so listeners that FinalClose has already run are not run again
  // here.
  DoOnClose.EmitOnce();
}

// Waits.

void ZelkorMultiplayerPopUp::WaitFrame(std::function<void()> action) {
  // A hidden pop-up runs nothing: its tasks would end with it anyway.
  if (!action || !Owner().IsActiveInHierarchy()) return;
  Start(NextFrame(std::move(action)));
}

// The action is taken by value: it is called after WaitFrame has returned, when a reference to its
// argument would no longer be valid.
engine::Task ZelkorMultiplayerPopUp::NextFrame(std::function<void()> action) {
  co_await engine::NextFrame();
  action();
}

engine::Task ZelkorMultiplayerPopUp::WaitSeconds(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

// Each activation allows one new close. This also covers a close asked for while the pop-up was
// inactive, which sets the flag and then returns.
void ZelkorMultiplayerPopUp::OnEnabled() { closing_ = false; }

void ZelkorMultiplayerPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("matchPrefab", matchPrefab);
  list("matchesParent", matchesParent);
  // matchUIPool is listed, so a layout can bring rows of its own; matchesUI_inUse is not, as it is
  // built at run time.
  list("matchUIPool", matchUIPool);
  list("MainPanelCG", MainPanelCG);
  list("BackgroundCG", BackgroundCG);
  list("PreLoadForeground", PreLoadForeground);
  list("Foreground", Foreground);
  list("animator", animator);
  list("loadingScreen", loadingScreen);
  list("searchingScreen", searchingScreen);
  list("reclaimMatchesUI", reclaimMatchesUI);
  list("rematchPanel", rematchPanel);
  list("matchesLayout", matchesLayout);
  list("leaderboardPanel", leaderboardPanel);
  list("LeaderBoardBtn", LeaderBoardBtn);
  list("MatchesBtn", MatchesBtn);
  list("contestContainer", contestContainer);
}

// Binds the button handlers by name after those of the base class; the entry points for the match
// service are called directly and are not listed.
void ZelkorMultiplayerPopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("SearchMatch", this, &ZelkorMultiplayerPopUp::SearchMatch);
  table("AcceptButtonClicked", this, &ZelkorMultiplayerPopUp::AcceptButtonClicked);
  table("RematchButtonClicked", this, &ZelkorMultiplayerPopUp::RematchButtonClicked);
  table("DeclineButtonClicked", this, &ZelkorMultiplayerPopUp::DeclineButtonClicked);
  table("RefreshMatches", this, &ZelkorMultiplayerPopUp::RefreshMatches);
  table("CloseBtnClicked", this, &ZelkorMultiplayerPopUp::CloseBtnClicked);
  table("ShowLeaderboard", this, &ZelkorMultiplayerPopUp::ShowLeaderboard);
  table("ShowMatchesLayout", this, &ZelkorMultiplayerPopUp::ShowMatchesLayout);
  table("ShowLoadingLayout", this, &ZelkorMultiplayerPopUp::ShowLoadingLayout);
}

}  // namespace game
