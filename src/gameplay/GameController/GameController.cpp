/*
 * Takes a level through the game scene, from the covered screen at its start to the way out.
 * OnStart lays out the board and covers the screen, _waitLoadingScreen holds until loading is
 * over, and StartMe launches the list of steps that ends in GameStart, where the time starts to
 * run. A step passes control on by calling its Callback with its ID; one that does not call it
 * ends the list. EndLevel and LevelFinished_MatchMaking close the level and open a pop-up, whose
 * close listener covers the screen before anything else happens. TimeState_Change ties the player
 * blocker and pauseScreenShown_ to the timer.
 */
#include "gameplay/GameController/GameController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Ads/Core/AdManager.h"
#include "Ads/Core/AppMaximizedPausePanel.h"
#include "Ads/CurrencyAds/CurrencyAdsPopUp.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "GameFlow/Multiplayer/MatchResultPopUps.h"
#include "GameFlow/Multiplayer/ZelkorMultiplayerPopUp.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "core/Trace.h"
#include "daily/DailyGift/DailyGiftChecker.h"
#include "daily/RateCheck/RateCheckManager.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "gameplay/PowerUps/PowerUpFeedback.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "gameplay/Timer/TimerManager.h"
#include "gameplay/WordList/HintsManager_NewLayout.h"
#include "gameplay/WordList/HintsManager_Phrase.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Roulette/RoulettePopUp.h"
#include "progression/Sales/StarterKitChecker.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"
#include "screens/Pause/PauseManager.h"
#include "screens/Settings/SettingsPanelController.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

namespace {

/// Every step of the ads' pacing.
constexpr int kAllAdChecks = 63;

void PlaySound(const std::string& alias) {
  if (auto* sounds = SoundSystem::i()) sounds->PlayClipAlias(alias);
}

/// Without the pop-ups' pool, as in a scene of its own, none can be open.
bool AnyPopUp() { return PopUp_Template::i() && PopUp_Template::IsAnyPopUpActive(); }

bool AnyDrag() { return Letter::Dragging || DragDropGrid::dragging; }

bool IsTimed(const LevelSession& session) {
  return session.puzzle && session.puzzle->PuzzleParameters.Mode() == GameMode::Timed;
}

std::shared_ptr<game::Profile> PlayerProfile() {
  const auto flow = GameFlow_Template::i();
  return flow ? flow->Profile : nullptr;
}

}  // namespace

// True while the first normal level still waits for the player's choice. Without a session or a
// profile it is false, so OnStart then builds the scene straight away.
bool GameController::IsLevel1Choice() const {
  const auto session = currentSession();
  const auto profile = PlayerProfile();
  return GameFlow_Template::gameType() == GameType::Normal && session &&
         session->Parameters.ID == 1 && profile &&
         profile->Level1Choice == ProfileLevel1ChosenEnum::None;
}

bool GameController::BeesSupported() {
  const auto settings = RemoteConfigManager::GamePlaySettings();
  const auto type = GameFlow_Template::gameType();
  return settings && settings->IsBeeActive() &&
         (type == GameType::Normal || type == GameType::Multiplayer);
}

void GameController::ListFields(engine::FieldList& list) {
  GameController_Template::ListFields(list);
  list("myTM", myTM);
  list("PlayerBlocker", PlayerBlocker);
  list("MMObjectsToDisable", MMObjectsToDisable);
}

void GameController::ListActions(engine::ActionTable& table) {
  table("OpenSettings", this, &GameController::OpenSettings);
  table("PlayerBackToMenu", this, &GameController::PlayerBackToMenu);
}

// The scene's start.

void GameController::OnEnabled() {
  GameController_Template::OnEnabled();
  GEvent_Game_TimerStateChanged::RegisterListener(this, &GameController::TimeState_Change);
}

void GameController::OnDisabled() {
  GameController_Template::OnDisabled();
  GEvent_Game_TimerStateChanged::UnregisterListener(this, &GameController::TimeState_Change);
  // The signal is static and can outlast this scene, so a pop-up still open when the scene goes
  // must not call back into it.
  CurrencyAdsPopUp::DoOnClose.Remove(this, &GameController::CurrencyPopUpClose_Listener);
}

void GameController::OnStart() {
  GameController_Template::OnStart();
  AdManager::AdCheck_SetScene("GAMEPLAY", kAllAdChecks);
  // Until the first level's question is answered, the level shown is not the one to play.
  if (!IsLevel1Choice()) InitGameScene();
  // Zero seconds: the screen is covered before the loading screen goes away. Present uncovers it
  // again.
  Change_FG(true, 0, {});
  Start(_waitLoadingScreen());
  // The blocker stays up through the whole list of steps and is lowered in GameStart, or when the
  // timer reports that it is active.
  SetBlocker(true);
}

// Announces the level in a fixed order: the grid, then the word list, then the satellites, which
// may thus count on the first two having been told. The flag is set even when there is no puzzle,
// so that Check_Level1Choice does not try a second time.
void GameController::InitGameScene() {
  sceneInitialized_ = true;
  const auto session = currentSession();
  if (!session || !session->puzzle) {
    Trace::LogError("GC: the level has no puzzle to show");
    return;
  }
  const auto& puzzle = session->puzzle;
  {
    Controller::GEvent_Game_GridInitialize event;
    event.Puzzle = puzzle;
    event.Orientation = Orientation::Portrait;
    event.Puzzle_Size = puzzle->max.X;
    event.Puzzle_strings = puzzle->grid;
    event.Description = "Initialize Grid";
    event.FireEvent();
  }
  // One of the two panels is told, and Present later waits for the Initialized flag of that same
  // panel. Both places have to choose by the same game type, or the wait would not end.
  if (GameFlow_Template::gameType() == GameType::Phrase) {
    GEvent_Game_HintsManagerPhrase_Initialize event;
    event.Words = puzzle->Words;
    event.FullPhrase = session->FullPhrase;
    event.Description = "Initialize HintsManager Phrase";
    event.FireEvent();
  } else {
    GEvent_Game_HintsManager_Initialize event;
    event.Words = puzzle->Words;
    event.Description = "Initialize HintsManager";
    event.FireEvent();
  }
  {
    GEvent_GC_InitializeSatellites event;
    event.Description = "GC is Initializing it's Satellites";
    event.UserEvent = false;
    event.FireEvent();
  }
  if (!IsTimed(*session) && myTM) myTM->Fire_Disable();
}

// Waits for an interstitial, other waits and the loading screen itself to be over. The frame
// before the test lets the scene's first frame pass, and the one after it separates the start from
// the frame in which loading ended.
engine::Task GameController::_waitLoadingScreen() {
  co_await engine::NextFrame();
  co_await engine::Until([] {
    return !LoadingScreenManager::WaitInterstitial && !LoadingScreenManager::WaitingOthers &&
           !LoadingScreenManager_Template::InLoadingScreen;
  });
  co_await engine::NextFrame();
  StartMe();
}

void GameController::StartMe() {
  using Parameters = GCCheckParameters;
  // The order carries meaning. Level1Choice stands before Present because it may build the board
  // whose word list Present waits for. Present uncovers the screen before the start animation and
  // the bees, so that the player sees both, and Game comes last because it starts the timer.
  InitializeCheckList = {
      {"closeWin", [this](Parameters p) { Check_CloseWin(std::move(p)); }, 0},
      {"StarterKit", &StarterKitChecker::Check_StarterKit, 0},
      {"DailyGift",
       [](Parameters p) { DailyGiftChecker::Check_DailyGift(std::move(p)); },
       0,
       {"StarterKit"}},
      {"Level1Choice",
       [this](Parameters p) {
         // The question waits for a chest that came first; the level may be gone by then.
         ChestPopUp::WhenNoneIsOpen([self = engine::Handle<GameController>(this), p] {
           if (self) self->Check_Level1Choice(p);
         });
       },
       0},
      {"Present", [this](Parameters p) { Start(Present(std::move(p))); }, 0},
      {"Rate", &RateCheckManager::Check, 0},
      {"RadaLink", &RadaLinkManager::StallGameUntilRadaLinkPopUpIsClosed, 0},
      {"StartAnim", [this](Parameters p) { Check_StartAnim(std::move(p)); }, 0.25f},
      {"Bees", [this](Parameters p) { Check_Bees(std::move(p)); }, 0.1f},
      {"Game", [this](Parameters p) { GameStart(std::move(p)); }, 0},
  };
  LaunchCheckList(false, -1);
}

// The steps.

void GameController::Check_CloseWin(GCCheckParameters parameters) {
  // A win pop-up left on screen under the last level's interstitial is taken away first.
  auto* panel = PopUp_Template::i()
                    ? dynamic_cast<WinPopUp*>(PopUp_Template::GetAdvancedPopUp("WinPopUp"))
                    : nullptr;
  if (!panel) {
    // With no pop-up left there is nothing to do, but the step still has to answer or the list
    // would stop here.
    parameters.Callback(false, parameters.ID);
    return;
  }
  panel->ForceFinalFade([parameters] { parameters.Callback(false, parameters.ID); });
}

void GameController::Check_Level1Choice(GCCheckParameters parameters) {
  // The question is put off the board: with it pending, OnStart has not called InitGameScene, and
  // Level1ChoiceAnswered does so after the answer.
  if (IsLevel1Choice() && !parameters.IsGameSceneStarted) {
    PopUp_Template::ShowPopUp("Level1Choice", [this, parameters](PopUpResponse response, float) {
      Level1ChoiceAnswered(response, parameters);
    });
    return;
  }
  // A level whose question was skipped at the start still needs its board.
  if (!sceneInitialized_) InitGameScene();
  parameters.Callback(true, parameters.ID);
}

void GameController::Level1ChoiceAnswered(PopUpResponse response, GCCheckParameters parameters) {
  // Any other response counts as Cancel. That differs from None, so IsLevel1Choice turns false and
  // the question is not asked again.
  ProfileLevel1ChosenEnum choice = ProfileLevel1ChosenEnum::Cancel;
  if (response == PopUpResponse::Ok || response == PopUpResponse::Yes) {
    choice = ProfileLevel1ChosenEnum::Yes;
  } else if (response == PopUpResponse::No) {
    choice = ProfileLevel1ChosenEnum::No;
  }
  if (const auto flow = GameFlow_Template::i()) {
    if (flow->Profile) flow->Profile->Level1Choice = choice;
    flow->SessionDiscard(false);
    if (flow->CurrentSession) {
      // Level 1 starts afresh in the session that is current after the discard. Its NewSession
      // mark has to go, because Check_StartAnim and GameStart both give up on a session that still
      // carries it.
      flow->CurrentSession->StartSession(1, 0, 0, false);
      // It reaches the game scene now.
      flow->CurrentSession->NewSession = false;
    }
  }
  // Only now, since it reads the current session and would otherwise lay out the puzzle that was
  // just discarded.
  InitGameScene();
  Controller::GEvent_Game_Level1Choice event;
  event.Choice = choice;
  event.FireEvent();
  parameters.Callback(true, parameters.ID);
}

engine::Task GameController::Present(GCCheckParameters parameters) {
  // A win pop-up left from the level before would show over this one.
  if (auto* win = WinPopUp::i()) win->Owner().SetActive(false);
  const auto session = currentSession();
  if (session && IsTimed(*session) && myTM) {
    myTM->Fire_Update(session->TimeTaken, session->puzzle->PuzzleParameters.Time_Seconds, false);
  }
  // A phrase game's list is the phrase panel, which keeps a flag of its own.
  if (GameFlow_Template::gameType() == GameType::Phrase) {
    co_await engine::Until([] { return HintsManager_Phrase::Initialized; });
  } else {
    co_await engine::Until([] { return HintsManager_NewLayout::Initialized; });
  }
  // Copied out of the parameters because this task ends as soon as the fade is started, and its
  // locals end with it, while the answer is given a second later.
  const auto callback = parameters.Callback;
  const int id = parameters.ID;
  Change_FG(false, 1, [callback, id](float) {
    AdManager::Banner_Show();
    callback(true, id);
  });
}

void GameController::Check_StartAnim(GCCheckParameters parameters) {
  const auto session = currentSession();
  // A level that is over, or was never started, is not played: the list ends here.
  if (!session || session->FinishedSession || session->NewSession) return;
  // Cleared before the event goes out: a listener that finishes at once, within the event, sets it
  // to true, and clearing it afterwards would leave StartAnim waiting forever.
  GameStartAnimationFinished = false;
  // A default state of Inactive means that the letters have not been brought in yet. Setting it to
  // Active also marks that as done, so a level that is resumed later skips the animation and
  // passes straight on.
  if (session->puzzle && session->puzzle->defaultLetterState == LetterState::Inactive) {
    session->puzzle->SetDefaultLetterStatus(LetterState::Active);
    Controller::GEvent_Game_FireStartAnimation event;
    event.FireEvent();
    Start(StartAnim(std::move(parameters)));
    return;
  }
  GameStartAnimationFinished = true;
  parameters.Callback(true, parameters.ID);
}

engine::Task GameController::StartAnim(GCCheckParameters parameters) {
  co_await engine::Until([] { return GameController::GameStartAnimationFinished; });
  parameters.Callback(true, parameters.ID);
}

void GameController::Check_Bees(GCCheckParameters parameters) {
  const auto session = currentSession();
  if (BeesSupported() && session && !session->BeesUsed) {
    // Marked before the balance is looked at: a session tries its bees once, and one that began
    // without bees does not send them later.
    session->BeesUsed = true;
    const auto settings = RemoteConfigManager::GamePlaySettings();
    // The smaller of what the player owns and what the settings allow: 7 owned with a limit of 3
    // send 3. Without settings none are sent.
    const int bees = std::min(PowerUpFeedback::Balance(CurrencyManager::BEES),
                              settings ? settings->MAX_BEES_PER_LEVEL : 0);
    if (bees > 0) {
      PlaySound("beeFly");
      // Shared by the copies of `report`, so that the step answers once, whether the bees or the
      // check below speak first. A second answer would move the list on twice.
      auto reported = std::make_shared<bool>(false);
      const auto report = [parameters, reported](bool happened) {
        if (std::exchange(*reported, true)) return;
        parameters.Callback(happened, parameters.ID);
      };
      const int launched = session->HintBees(
          bees, [report] { report(true); },
          [] { PowerUpFeedback::Spend(CurrencyManager::BEES, 1); }, [] { PlaySound("beeSet"); });
      // No word took a bee: nothing will arrive.
      if (launched <= 0) report(false);
      return;
    }
  }
  parameters.Callback(false, parameters.ID);
}

// Checks the session again, because it may have ended or been replaced while the bees flew.
void GameController::GameStart(GCCheckParameters) {
  const auto session = currentSession();
  if (!session || session->FinishedSession || session->NewSession) return;
  // From here on OnFocusChanged takes the level as being played, no longer as being presented.
  GameStartedFirstTime = true;
  if (myTM) {
    myTM->Timer_Start();
    // The pause screen opened while the level was being presented keeps the time still.
    if (!pauseScreenShown_) myTM->Timer_UnPause();
  }
  if (!pauseScreenShown_) SetBlocker(false);
  session->IsGameSceneStarted = true;
  // Comes last because it may find the level already complete. The end clears GameStartedFirstTime
  // and raises the blocker, and the lines above would undo that.
  session->CheckEndGame();
}

// The level's end.

void GameController::LevelFinished_Offline() { EndLevel(true); }

void GameController::EndLevel(bool normal) {
  const auto session = currentSession();
  // The end is handled once: a session that is finished, or a new one that no level shows yet, is
  // left alone.
  if (!session || session->NewSession || session->FinishedSession) return;
  GameStartedFirstTime = false;
  AdManager::Banner_Hide();
  SetBlocker(true);
  // The outcome, the level's number and the pop-up's texts are read before the base class ends the
  // level, because the flow holds a new session afterwards.
  const bool won = session->PlayerWon();
  const int levelID = session->Parameters.ID;
  FillWinTexts(*session);
  if (normal && session->puzzle && session->puzzle->PuzzleParameters.isCreatedThroughLegacy()) {
    AlgDiff_Legacy::InformEndLevel(session->HintsTaken, session->TimeTaken,
                                   session->puzzle->PuzzleParameters.OriginalLegacyParameters);
  }
  GameController_Template::LevelFinished_Offline();
  if (myTM) myTM->Timer_Pause();
  // The rest is for a win. A lost level stops here with its timer paused and the blocker up.
  if (!won) return;
  SetBlocker(true);
  LastLevelWon = levelID;
  Start(OpenWinPopUp(LevelSession::HiddenLastClaimedHidden >= 1));
}

// Fills the static texts that WinPopUp shows. Seven words found out of ten listed give "7/10";
// without a puzzle the list counts as 0.
void GameController::FillWinTexts(const LevelSession& session) {
  WinPopUp::Text = PauseManager::GetTypeText(GameFlow_Template::gameType(), currentSession());
  const auto listed = session.puzzle ? session.puzzle->Words.size() : 0;
  WinPopUp::WordsFound =
      std::to_string(session.amountOfWordsFound()) + "/" + std::to_string(listed);
  WinPopUp::TimeTaken = session.TimeTaken;
}

// Half a second passes before the pop-up. If hidden coins were claimed, they are handed out first
// and get another second, 1.5 in all.
engine::Task GameController::OpenWinPopUp(bool hiddenCoins) {
  co_await engine::Seconds(0.5f);
  if (hiddenCoins) {
    GEvent_UI_GiveHiddenCoins event;
    event.Description = "UI: We give money to the player (on UI)";
    event.FireEvent();
    co_await engine::Seconds(1);
  }
  // Removing before adding leaves a single subscription however often this runs, so one closing
  // goes on to one next level. It is done before the pop-up is shown, as the closing calls whoever
  // is subscribed by then.
  WinPopUp::OnPopUpClose.Remove(this, &GameController::post_WinPopUp);
  WinPopUp::OnPopUpClose.Add(this, &GameController::post_WinPopUp);
  PopUp_Template::ShowAdvancedPopUp("WinPopUp");
}

void GameController::post_WinPopUp() {
  // WinPopUp does not empty its signal, so the listener takes itself off; otherwise it would stay
  // subscribed for the next win.
  WinPopUp::OnPopUpClose.Remove(this, &GameController::post_WinPopUp);
  Change_FG(true, 0, [this](float) { AfterWinCovered(); });
}

// Decides what stands between the win and the next level: nothing, the roulette or a chest. For
// the last two, Post_LevelFinished waits for their closing event.
void GameController::AfterWinCovered() {
  if (!ExperienceManager::wasLevelUp(ExperienceType::Roulette)) {
    Post_LevelFinished();
    return;
  }
  // The first few roulettes that a player earns are a fixed reward in the chest.
  const auto& prize = RemoteConfigManager::ExperienceSettings()->StaticRouletteReward;
  // With `roulettes` at 3, levels up to 4 give the fixed chest and level 5 is the first to open
  // the roulette.
  if (ExperienceManager::GetLevel(ExperienceType::Roulette) > prize.roulettes + 1) {
    GEvent_PopUpRoulette_Closed::UnregisterListener(this, &GameController::RouletteClosed);
    GEvent_PopUpRoulette_Closed::RegisterListener(this, &GameController::RouletteClosed);
    PopUp_Template::ShowAdvancedPopUp(RoulettePopUp::ROULETTE_ADV_POPUP);
  } else {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &GameController::StaticRewardClosed);
    GEvent_ChestPopUp_Closed::RegisterListener(this, &GameController::StaticRewardClosed);
    ChestPopUp::SetChest_Normal(RewardData::Deserialize_Rewards(prize.staticReward), false, true,
                                true, true, false, false);
  }
}

void GameController::RouletteClosed(const GEvent_PopUpRoulette_Closed&) {
  GEvent_PopUpRoulette_Closed::UnregisterListener(this, &GameController::RouletteClosed);
  Post_LevelFinished();
}

void GameController::StaticRewardClosed(const GEvent_ChestPopUp_Closed&) {
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &GameController::StaticRewardClosed);
  Post_LevelFinished();
}

void GameController::LevelFinished_MatchMaking() {
  const auto session = currentSession();
  // The end of a stage is handled once, like that of any level.
  if (session && (session->NewSession || session->FinishedSession)) return;
  GameStartedFirstTime = false;
  AdManager::Banner_Hide();
  if (session) FillWinTexts(*session);
  // The texts above are filled first, since this call ends the stage. Its result says whether the
  // match is over, which picks the pop-up.
  const MMResults results = LevelFinished_MatchMaking_Base();
  if (myTM) myTM->Timer_Pause();
  SetBlocker(true);
  Start(OpenMatchResult(results));
}

engine::Task GameController::OpenMatchResult(MMResults results) {
  co_await engine::Seconds(0.3f);
  if (results.isLastStageOfMatch) {
    NewEndMatchPopUp::ScoreWon = results.Score[0];
    // The end of a match can be closed through either of two signals, so both get the same
    // listener. The first to fire removes it from both, and the way back runs once.
    NewEndMatchPopUp::OnPopUpClose.Remove(this, &GameController::post_MatchCompletedPopUp);
    NewEndMatchPopUp::OnPopUpClose.Add(this, &GameController::post_MatchCompletedPopUp);
    MatchCompletedPopUp::DoOnClose.Remove(this, &GameController::post_MatchCompletedPopUp);
    MatchCompletedPopUp::DoOnClose.Add(this, &GameController::post_MatchCompletedPopUp);
    PopUp_Template::ShowAdvancedPopUp(PopUp::MATCH_COMPLETED_POPUP);
  } else {
    StageWinPopUp::ScoreWon = results.Score[0];
    StageWinPopUp::OnPopUpClose.Remove(this, &GameController::post_StageWinPopUp);
    StageWinPopUp::OnPopUpClose.Add(this, &GameController::post_StageWinPopUp);
    PopUp_Template::ShowAdvancedPopUp(PopUp::STAGEWIN_ADV_POPUP);
  }
}

void GameController::post_MatchCompletedPopUp() {
  NewEndMatchPopUp::OnPopUpClose.Remove(this, &GameController::post_MatchCompletedPopUp);
  MatchCompletedPopUp::DoOnClose.Remove(this, &GameController::post_MatchCompletedPopUp);
  // The scene's objects are switched off once the cover is complete, so the player does not see
  // them vanish.
  Change_FG(true, 0.3f, [this](float) {
    for (const auto& object : MMObjectsToDisable) {
      if (object) object->SetActive(false);
    }
    // Drops the listeners left by earlier openings, so that closing this pop-up does nothing but
    // lead back to the menu.
    ZelkorMultiplayerPopUp::DoOnClose.Clear();
    ZelkorMultiplayerPopUp::DoOnClose.Add(this,
                                          [this] { GameController_Template::PlayerBackToMenu(); });
    ZelkorMultiplayerPopUp::NoFinalClose = true;
    PopUp_Template::ShowAdvancedPopUp(PopUp::MULTIPLAYER_POPUP);
  });
}

void GameController::post_StageWinPopUp() {
  StageWinPopUp::OnPopUpClose.Remove(this, &GameController::post_StageWinPopUp);
  Change_FG(true, 0.3f, [this](float) { Post_LevelFinished(); });
}

// Back, settings and interruptions.

void GameController::AndroidBackButtonPressed(bool popUpOpen) {
  // While the blocker is up, as during the presentation or after the end, the back button is
  // ignored too.
  if (PlayerBlocker && PlayerBlocker->IsActive()) return;
  if (popUpOpen) return;
  PlayerBackToMenu();
}

void GameController::PlayerBackToMenu() { LeaveForMenu(); }

// Returns whether leaving has begun. The scene is left in OnFinish, when the cover is complete. A
// refusal, because of an open pop-up or a drag, changes nothing, so the caller has to restore what
// it paused itself.
bool GameController::LeaveForMenu() {
  if (AnyPopUp() || AnyDrag()) return false;
  if (myTM) myTM->Timer_Pause();
  GEvent_Game_FakeBG event;
  event.Active = true;
  event.Time = 0.5f;
  event.OnFinish = [this](float) { GameController_Template::PlayerBackToMenu(); };
  event.FireEvent();
  return true;
}

void GameController::OpenSettings() {
  if (AnyPopUp() || AnyDrag()) return;
  if (myTM) myTM->Timer_Pause();
  // Taken off and added again, so that a repeated opening still leaves one listener, and closing
  // resumes the timer once.
  SettingsPanelController::DoOnClose.Remove(this, &GameController::SettingsPanelClose_Listener);
  SettingsPanelController::DoOnClose.Add(this, &GameController::SettingsPanelClose_Listener);
  AdManager::Banner_Hide();
  PopUp_Template::ShowAdvancedPopUp("SettingsPopUp");
}

void GameController::SettingsPanelClose_Listener(bool backToMenu) {
  SettingsPanelController::DoOnClose.Remove(this, &GameController::SettingsPanelClose_Listener);
  // A way out that is refused, as during a drag, must not leave the level paused for good.
  if (backToMenu && LeaveForMenu()) return;
  AdManager::Banner_Show();
  if (myTM) myTM->Timer_UnPause();
}

void GameController::LaunchFreeMoneyPopUp_HINT() {
  CurrencyAdsPopUp::TYPE = "GamePlay";
  // The time stands still while the offer is open; CurrencyPopUpClose_Listener lets it run again
  // and takes itself off the signal.
  if (myTM) myTM->Timer_Pause();
  CurrencyAdsPopUp::DoOnClose.Remove(this, &GameController::CurrencyPopUpClose_Listener);
  CurrencyAdsPopUp::DoOnClose.Add(this, &GameController::CurrencyPopUpClose_Listener);
  PopUp_Template::ShowAdvancedPopUp("FreeMoneyPopUp");
}

void GameController::CurrencyPopUpClose_Listener() {
  CurrencyAdsPopUp::DoOnClose.Remove(this, &GameController::CurrencyPopUpClose_Listener);
  if (myTM) myTM->Timer_UnPause();
}

void GameController::OnFocusChanged(bool focused) {
  if (focused) return;
  // Drags are ended on every loss of focus, before the checks below can return, because the
  // release of the finger may never arrive.
  Letter::Force_EndDrag();
  DragDropGrid::ForceStop();
  // A level left running in the background would count time the player never saw. A full-screen
  // ad takes the focus too, and the level goes on once it closes. Where the ad of a return is on,
  // the return is its own to answer, and the level is not paused.
  if (AnyPopUp() || pauseScreenShown_ || AdManager::MinimizedForAd ||
      !AppMaximizedPausePanel::MinimizingTriggersNormalPause()) {
    return;
  }
  // Two cases call for the pause screen: a started level whose timer runs, and one still being
  // presented. A started level with a stopped timer is already being held by something else and is
  // left alone.
  const bool playing = GameStartedFirstTime && TimerManager::TimerIsActive;
  // Once a level has ended, its flow holds a new session, which no level presents yet.
  const auto session = currentSession();
  const bool presenting =
      !GameStartedFirstTime && session && !session->NewSession && !session->FinishedSession;
  if (!playing && !presenting) return;
  if (auto* pause = engine::World::Find<PauseManager>()) {
    // Set before the pause screen opens, and read in GameStart: a level interrupted during its
    // presentation still goes through its steps, but its time is not released and the blocker
    // stays up.
    pauseScreenShown_ = true;
    pause->Pause();
  }
}

// Follows the timer: when it runs, the pause screen counts as gone and the blocker is lowered;
// when it stops, for whatever reason, the blocker goes up. Code that pauses the timer therefore
// also stops the player's input.
void GameController::TimeState_Change(const GEvent_Game_TimerStateChanged& event) {
  if (event.IsActive) pauseScreenShown_ = false;
  SetBlocker(!event.IsActive);
}

void GameController::SetBlocker(bool active) {
  if (PlayerBlocker) PlayerBlocker->SetActive(active);
}

}  // namespace game
