#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ads/Core/Ad_Video.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/scenes/Template.h"
#include "engine/tasks/Task.h"
#include "progression/Tournaments/ContestPanelContainer.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

class Ad_Video_Interstitial;
class LeaderboardPanel;
class MatchData;
class MatchUI;
class ReclaimMatchesUI;
class RematchPanel;
class SearchScreenUI;
class TButton;
class Template_Animation_UIPanel;

/// The whole-screen pop-up "MultiplayerPopUp" of the match mode: a leaderboard tab and a tab of the
/// player's matches, with the search screen, the rematch panel and the reclaim list over them.
/// It asks for nothing itself: the match service hands it matches and search results through the
/// entry points below. It opens and closes in two stages, a short fade of a preload image and then
/// the panel's own animation, and tells its openers of each stage through the static signals.
class ZelkorMultiplayerPopUp : public AdvancedPopUp {
 public:
  /// Seconds of the preload fade, on opening and on closing.
  static constexpr float kPreloadFade = 0.3f;
  /// Seconds from a found match to its accept button.
  static constexpr float kAcceptAfterMatch = 3;
  /// Seconds a search may run before its accept button shows anyway.
  static constexpr float kSearchTimeout = 5;
  /// Rows that PrecreateMatchRows makes.
  static constexpr int kPrecreatedRows = 100;

  std::shared_ptr<engine::Template> matchPrefab;
  engine::Handle<engine::Object> matchesParent;
  std::vector<engine::Handle<MatchUI>> matchUIPool;
  std::vector<engine::Handle<MatchUI>> matchesUI_inUse;
  engine::Handle<engine::CanvasGroup> MainPanelCG;
  engine::Handle<engine::CanvasGroup> BackgroundCG;
  engine::Handle<engine::Image> PreLoadForeground;
  engine::Handle<engine::Image> Foreground;
  engine::Handle<Template_Animation_UIPanel> animator;
  engine::Handle<engine::Object> loadingScreen;
  engine::Handle<SearchScreenUI> searchingScreen;
  engine::Handle<ReclaimMatchesUI> reclaimMatchesUI;
  engine::Handle<RematchPanel> rematchPanel;
  engine::Handle<engine::Object> matchesLayout;
  engine::Handle<LeaderboardPanel> leaderboardPanel;
  engine::Handle<TButton> LeaderBoardBtn;
  engine::Handle<TButton> MatchesBtn;
  engine::Handle<ContestPanelContainer> contestContainer;
  bool Interactable = false;
  /// The running search time-out.
  engine::TaskHandle timeoutSearch;
  /// Run once the panel has entered.
  std::function<void()> DoAfterEnterAnim;
  /// Run when matches have arrived.
  std::function<void()> OnUpdateMatchesFinished;
  /// Nothing sets these yet: a running match to resume, and a close without animation.
  bool ContinueAvalaible = false;
  bool isAbort = false;

  // Shared by every opening. Each is emitted at most once and then emptied, so a listener belongs
  // to the next opening until it has run.
  /// When the pop-up has closed.
  static inline engine::Signal<> DoOnClose;
  /// When the preload stage is over and the panel starts to come in.
  static inline engine::Signal<> AfterOpeningFirstAnim;
  /// When the panel has come in.
  static inline engine::Signal<> AfterOpeningSecondAnim;
  /// One frame after the closing preload stage, once the panel is transparent.
  static inline engine::Signal<> AfterClosingFirstAnim;
  /// When the panel's exit animation has ended.
  static inline engine::Signal<> AfterClosingSecondAnim;
  /// The next close skips the exit animation and runs DoOnClose at once. Every close resets it.
  static inline bool NoFinalClose = false;

  /// The looks of the tournament events; null without a container.
  TournamentUISerialized* tournamentsUIMgr();

  void ClosePopUp() override;
  /// The opening itself is the match service's: see InitPopUp.
  void InitializePopUp() override {}

  // The buttons.
  void SearchMatch();
  void AcceptButtonClicked();
  void RematchButtonClicked();
  void DeclineButtonClicked();
  void RefreshMatches();
  void CloseBtnClicked() { ClosePopUp(); }
  void ShowLeaderboard();
  void ShowMatchesLayout();
  void ShowLoadingLayout();

  // The match service's entry points.
  /// Starts an opening: the preload fade runs, and the panel comes in once matches have arrived.
  void InitPopUp();
  void UpdateMatchesData(const std::vector<std::shared_ptr<MatchData>>& matches);
  /// Shows the matches whose results are collected on the matches tab, then the leaderboard.
  void ReclaimMatches(const std::vector<std::shared_ptr<MatchData>>& matches);
  void OnSearchMatchCompleted(std::shared_ptr<MatchData> match);
  /// Some match of the list has the same opponent as `match`.
  static bool HasRemaining(const MatchData& match,
                           const std::vector<std::shared_ptr<MatchData>>& remainingMatches);
  /// The opponents of the matches who are not yet in the profile's rematch list, in list order.
  static std::vector<std::string> GetAllRematchUsers(
      const std::vector<std::shared_ptr<MatchData>>& matches);
  /// Shows the search's accept button after a while, whether or not a match was found.
  engine::Task TimeoutSearchMatch();
  /// Runs the action one frame later, unless the pop-up is hidden by then.
  void WaitFrame(std::function<void()> action);
  void ClearLeaderboardData();
  /// Finishes a close that waited for an interstitial.
  void OnInterstitialClosed(Ad_Video_Interstitial& interstitial, const AdInfo& adInfo);
  /// Makes rows ahead of need, all of them in use.
  void PrecreateMatchRows();

  // Kept for the match service, which has nothing to do through them yet.
  void GetUserMatches() {}
  void OnGetUserMatchesCompleted(const std::vector<std::shared_ptr<MatchData>>&) {}
  void UpdateTournamentScore(std::function<void()>) {}
  void ActiveAllButtons() {}
  void ActiveMenuParticles(bool) {}

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;

 private:
  engine::Task PreloadFade(std::function<void()> then);
  engine::Task NextFrame(std::function<void()> action);
  engine::Task WaitSeconds(float seconds, std::function<void()> action);
  void OpeningStep();
  void GoToGame();
  void FinalClose();
  void ReleaseRows();
  void FitRows();
  MatchUI* TakeRow();
  MatchUI* MakeRow();
  void StopSearchTimeout();
  void SetPanelAlpha(float alpha);

  /// Calls of the opening step since the set-up.
  int openingCalls_ = 0;
  /// A close is under way in this opening.
  bool closing_ = false;
  engine::TaskHandle fade_;
};

}  // namespace game
