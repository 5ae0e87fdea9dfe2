/*
 * Drives a run from the splash to the menu, the level map and the game scene, and owns the normal
 * game's session. Initialize loads session and profile; FinishSplash later chooses which saved
 * game to open. GoToGame resumes CurrentSession or finishes it and starts another, then
 * ChangeScene loads the scene. SessionDispose closes a session with its results, SessionDiscard
 * without them, and StoreSession turns it into a history entry and leaves a new session behind.
 * Since CurrentSession can be replaced midway, methods that still need the old session hold their
 * own pointer.
 */
#include "GameFlow/GameFlow_Template.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlow.h"
#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "GameFlow/Splash/Canvas_Template.h"
#include "core/Modules/ZelkorController.h"
#include "core/Profile/LevelProfile.h"
#include "core/Trace.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"
#include "engine/tasks/Waits.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "gameplay/Session/LevelSession.h"
#include "platform/Device.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"
#include "screens/Menu/MenuController_Template.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "services/RemoteConfig/Models/CustomGameStartDiff.h"
#include "services/RemoteConfig/Models/GameFlowSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

void GameFlow_Template::Initialize(std::shared_ptr<GameBehaviour> asset,
                                   const std::function<void()>& callback) {
  if (asset) {
    gameBehaviour = std::move(asset);
  } else {
    // Without the settings nothing says a level may be kept, so none is written.
    Trace::LogError("GF: settings/GameBehaviour.json is missing or broken");
    gameBehaviour->SessionPersists = false;
  }
  engine::Scenes::Load(std::string(loadingSceneName()), engine::SceneMode::Additive);
  Trace::Log("GF: Initialize...");
  // The settings are put in place above because NewSession asks GB_SessionPersists. The profile
  // must be loaded before NewProfile is read below, and the callback comes last, when both are
  // ready.
  LoadSession();
  LoadProfile();
  CheckDiscrepancy();
  if (const auto canvas = Canvas_Template::i()) canvas->StartSplashAnimation();
  if (Profile->NewProfile) FirstInit();
  if (callback) callback();
}

void GameFlow_Template::LoadProfile() {
  const auto fresh = std::make_shared<game::Profile>(VersionCode());
  if (const auto currencies = CurrencyManager_Template::i()) {
    fresh->Currency = currencies->GetInitalCurrency_Dictionary();
  }
  Profile = fresh->Load();
  // A VersionCode() of -1 turns the check off. Otherwise 12 in the profile against 13 here runs
  // CheckVersion, while 13 against 13 does not.
  if (VersionCode() != -1 && Profile->VersionCode != VersionCode()) CheckVersion();
  if (!Profile->FirstSave) Profile->Save();
  // A sale that ran when the game stopped is watched again, and ends on the next tick if it is
  // over.
  Profile->Sale.UpdateSale();
}

void GameFlow_Template::ModifyProfile(const game::Profile& modifiedProfile) {
  // The copy keeps the caller's object apart from the live profile. Pointers taken from Profile
  // earlier still lead to the old one, so listeners get the new profile through the event.
  const auto copy = std::make_shared<game::Profile>(modifiedProfile);
  Profile = copy;
  copy->Sale.UpdateSale();
  copy->Save();
  OnProfileChanged.Emit(*copy);
}

void GameFlow_Template::SaveAndQuit() {
  if (const std::shared_ptr<LevelSession> session = CurrentSession) {
    if (GB_SessionPersists()) {
      session->Save();
    } else {
      SessionDiscard(true);
    }
  }
  if (Profile) Profile->Save();
}

void GameFlow_Template::OnUpdate() {
  if (NoAndroidBack || !engine::Input::BackPressed()) return;
  // Back can come while the game starts, before the pop-ups are there: then none is open.
  OnAndroidBackButtonPress.Emit(PopUp_Template::i() && PopUp_Template::IsAnyPopUpActive());
}

void GameFlow_Template::OnPauseChanged(bool paused) {
  if (paused) SaveAndQuit();
  // The exchange clears the flag as it reads it, so it holds back the event for one call only. The
  // save above has already run by then.
  if (std::exchange(IgnoreFirstPause, false)) return;
  Trace::Log("APP PAUSE");
  FireAppPauseEvent(paused);
}

void GameFlow_Template::FireOnPlayerGoesIntoNewSession(GameType type) {
  GEvent_GF_PlayerGoesIntoNewSession(type).FireEvent();
}

void GameFlow_Template::FireOnBeforeFinishSession(GameType type) {
  GEvent_GF_OnBeforeFinishSession(type).FireEvent();
}

void GameFlow_Template::FireOnAfterFinishSession(GameType type) {
  GEvent_GF_OnAfterFinishSession(type).FireEvent();
}

void GameFlow_Template::FireAppPauseEvent(bool pause) { GEvent_GF_AppPause(pause).FireEvent(); }

void GameFlow_Template::OnCreated() {
  SingletonPersistant::OnCreated();
  if (_instance == this) {
    engine::Scenes::ActiveChanged.Add(
        static_cast<const engine::Tracked*>(this),
        [this](const std::string&, const std::string&) { SceneChanged(); });
  }
}

void GameFlow_Template::OnDestroyed() {
  // A second flow is destroyed at once; only the one that served the run marks its end.
  if (_instance == this) ApplicationIsQuitting = true;
}

engine::Handle<GameFlow_Template> GameFlow_Template::i() {
  // Tested first, since a call during shutdown could otherwise find no instance and build a
  // testing flow. Before the required modules are ready, callers can get an empty handle too and
  // have to check it.
  if (ApplicationIsQuitting) return {};
  if (!instance() && ZelkorController::RequiredZelkorsReady) GenerateTestingInstance();
  return instance();
}

void GameFlow_Template::GenerateTestingInstance() {
  auto& flow = engine::Object::Create("_TESTING_GAMEFLOW").Add<GameFlow>();
  SetInstance(flow);
  auto profile = std::make_shared<game::Profile>(-1);
  profile->ProfileName = "TESTING PROFILE";
  profile->NewProfile = false;
  profile->Saveable = false;
  // Ten levels won one after another, and the seventh once more, now.
  const DateTime now = DateTime::Now();
  const auto won = [](int level, DateTime started) {
    LevelProfile entry(1, LevelParameters(level, "Game", 1), 0, 0);
    entry.LevelStarted = started;
    entry.LevelFinished = started + std::chrono::minutes(1);
    return entry;
  };
  for (int level = 1; level <= 10; ++level) {
    // Level 1 starts 30 minutes ago, level 2 starts 27 and level 10 starts 3. Each lasts one
    // minute, so the entries are in time order, do not overlap and end before the repeat.
    profile->LevelHistory.push_back(won(level, now - std::chrono::minutes(30 - 3 * (level - 1))));
  }
  profile->LevelHistory.push_back(won(7, now));
  profile->Settings = PlayerConfig();
  profile->Settings.ChosenLanguage = Language::English;
  profile->Settings.SetMasterMusicVolume(1);
  profile->Settings.SetMasterSoundVolume(1);
  flow.Profile = std::move(profile);
  auto behaviour = std::make_shared<GameBehaviour>();
  behaviour->LevelWonThreshold = 0.5f;
  behaviour->LoseGameBehaviour = LoseGameBehaviourEnum::RestartLevel;
  behaviour->MergeWhenLoseBehaviour = MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
  flow.gameBehaviour = std::move(behaviour);
  isThisInstanceTest = true;
  static_cast<GameFlow_Template&>(flow).ThisInstanceIsTest();
}

int GameFlow_Template::NumberOfLevels() {
  // A negative value means the database has not been asked yet; the answer is kept for later
  // calls, even when it is 0.
  if (numberOfLevels_ < 0) numberOfLevels_ = DBReader_Template::GetMaxLevel();
  return numberOfLevels_;
}

bool GameFlow_Template::IsGameScene(std::string_view sceneName) const {
  if (sceneName == gameSceneName()) return true;
  // A level may be played in a scene of its own.
  return CurrentSession && !CurrentSession->NewSession &&
         CurrentSession->Parameters.SceneName == sceneName;
}

bool GameFlow_Template::isGameScene() const { return IsGameScene(CurrentScene()); }

const std::string& GameFlow_Template::CurrentScene() { return engine::Scenes::Active(); }

// Compares fixed names only: a level's own scene counts as other here, although IsGameScene
// accepts it while the session that names it is in place.
bool GameFlow_Template::IsOtherScene(std::string_view sceneName) const {
  return sceneName != splashSceneName() && sceneName != menuSceneName() &&
         sceneName != gameSceneName() && sceneName != levelsMenuSceneName();
}

// Scenes.

void GameFlow_Template::ChangeScene(std::string_view sceneName, LoadingMode mode,
                                    std::function<void()> callback) {
  // The view may point into a session's SceneName, so the name is copied before anything can
  // replace that session.
  const std::string name(sceneName);
  switch (mode) {
    case LoadingMode::ASync:
      Trace::Log("GF: Cargando Escena: " + name);
      engine::Scenes::LoadAsync(name);
      // Waits for SceneChanged to run it. A load without a callback clears one still waiting,
      // whereas the loading screen route gets its callback directly and leaves this slot alone.
      unicoCallback_ = std::move(callback);
      break;
    case LoadingMode::Sync:
      Trace::Log("GF: Cargando Escena: " + name);
      engine::Scenes::Load(name);
      unicoCallback_ = std::move(callback);
      break;
    case LoadingMode::LoadingScreen:
      Trace::Log("GF: Cargando Escena: " + name + " con Loading Scene");
      LoadingScreenManager::LoadScene(name, std::move(callback));
      break;
  }
  // Tells that the change was asked for, not that it is done: an asynchronous load has only been
  // started at this point.
  GEvent_GF_SceneChange event;
  event.sceneName = name;
  event.FireEvent();
}

void GameFlow_Template::SceneChanged() {
  // The slot is emptied before the callback runs, so it runs once, and a callback that calls
  // ChangeScene can leave its own here without losing it.
  if (auto callback = std::exchange(unicoCallback_, {})) callback();
}

// Routes.

void GameFlow_Template::GoToGame(int level_id, std::optional<LoadingMode> mode) {
  SetGameType(GameType::Normal);
  if (level_id == -1) level_id = NextLevel();
  if (!gameBehaviour->UseMenuLevels) {
    GoToGame_Internal(level_id, false, 0, 0, false, mode);
    return;
  }
  const auto [position, tile, size] = DBReader_Template::GetRelativeLevelAndTile(level_id);
  // Position 5 with size 5 marks the final level of a tile; position 3 with size 5 does not.
  GoToGame_Internal(level_id, false, position, tile, position == size, mode);
}

int GameFlow_Template::NextLevel() {
  if (!Profile || Profile->LevelHistory.empty()) return 1;
  return Profile->GetNextLevel_ID(isGameScene());
}

void GameFlow_Template::GoToGame_Internal(int level_id, bool discardOldSession, int level_relative,
                                          int tile, bool finalLevel,
                                          std::optional<LoadingMode> mode) {
  // Once the game is beaten, LoadLevel0 turns every requested level into level 0. Negative ids
  // pass unchanged.
  if (Profile && Profile->GameBeated() && level_id >= 0 &&
      gameBehaviour->EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0) {
    level_id = 0;
  }
  if (level_id == 0) {
    level_relative = 0;
    tile = 0;
    finalLevel = false;
  }
  // Read before FinishSession, because IsGameScene also matches the scene named by the current
  // session, and finishing may replace that session.
  const bool fromGameScene = isGameScene();
  if (!CurrentSession) CurrentSession = NewSession();
  if (level_id == -1) level_id = NextLevel();
  // A relative level of 0 means it is still to be worked out, with five levels to a tile: level 13
  // in tile 2 gives 13 - 10 = 3. In tile 0 it is the id itself.
  if (level_relative == 0) level_relative = level_id - static_cast<int>(std::floor(tile * 5.0));

  bool resume = false;
  if (GB_SessionPersists() && !gameBehaviour->BackFromGameDiscardsSession &&
      IsLive(*CurrentSession)) {
    const bool sameLevel = CurrentSession->Parameters.ID == level_id;
    const bool sameLanguage = SessionLanguage(*CurrentSession) == SelectedLanguageCode();
    if (sameLevel && sameLanguage) {
      Trace::Log(
          "GF: Se ha encontrado una sesion anterior compatible con este nivel! La retomamos");
      resume = true;
    } else if (sameLevel) {
      Trace::Log(
          "GF: Se ha encontrado una sesion anterior, pero es OTRO idioma, finalizamos la sesión "
          "anterior y generamos una nueva");
    } else {
      Trace::Log(
          "GF: Se ha encontrado una sesion anterior, pero es OTRO nivel, finalizamos la sesión "
          "anterior y generamos una nueva");
    }
  }
  // Leaves a new session in place in each case. A finished one is stored first, and merged too
  // unless it is discarded; a live one on another level or in another language is dropped.
  if (!resume) FinishSession(discardOldSession);

  // Both exits stand after the finish, so the level just completed reaches the profile even though
  // no other follows.
  if (level_id == Profile_Template::kBackToMap) {
    ChangeScene(levelsMenuSceneName(), gameBehaviour->GameToMenu_LoadingScreen);
    Trace::Log("GF: GoToGame llamado: No se encontrarón mas niveles, volviendo al mapa...");
    return;
  }
  if (level_id == Profile_Template::kBackToMenu) {
    ChangeScene(menuSceneName(), gameBehaviour->GameToMenu_LoadingScreen);
    Trace::Log("GF: GoToGame llamado: No se encontrarón mas niveles, volviendo al menú...");
    return;
  }
  Trace::Log("GF: GoToGame llamado: Iniciando nueva sesión y cargando siguiente nivel...");
  bool lastLevel = gameBehaviour->UseMenuLevels && finalLevel;
  // The last level of the whole game is not passed on as the last of its tile. With 100 levels, a
  // final level 95 gives true and a final level 100 gives false, unless Infinite_Levels holds.
  if (level_id == NumberOfLevels() && !gameBehaviour->Infinite_Levels()) {
    Trace::Log("ENDGAME: Se trata del ultimo nivel!");
    lastLevel = false;
  }
  const std::shared_ptr<LevelSession> session = CurrentSession;
  // A resumed session is not new and skips this block, which keeps its progress. A started one is
  // saved at once, so that the next start can find it.
  if (session->NewSession) {
    FireOnPlayerGoesIntoNewSession(GameType::Normal);
    session->StartSession(level_id, level_relative, tile, lastLevel);
    session->Save();
  }
  const LoadingMode route = mode.value_or(fromGameScene ? gameBehaviour->GameToGame_LoadingScreen
                                                        : gameBehaviour->MenuToGame_LoadingScreen);
  ChangeScene(session->Parameters.SceneName, route);
}

void GameFlow_Template::BackToMenu(bool Discard) {
  SetGameType(GameType::Menu);
  // Nothing held under the finger outlives the board.
  DragDropGrid::ForceStop();
  Letter::Force_EndDrag();
  if (!GB_SessionPersists() || gameBehaviour->BackFromGameDiscardsSession) {
    // Marked as finished, the session is due for the history whatever SaveAbortedLevelsOnHistory
    // says. Without Discard it stays in CurrentSession, and MenuLoaded finds it there and disposes
    // of it.
    MarkLeft();
    if (Discard) {
      Trace::Log("GF: BackToMenu llamado: Descartando sessión y volviendo al Menú...");
      SessionDiscard(true);
    } else {
      Trace::Log("GF: BackToMenu llamado: Volviendo al Menú...");
    }
  } else {
    Trace::Log("GF: La Sesion NO se descarta al volver al Menu!");
  }
  ChangeScene(menuSceneName(), gameBehaviour->GameToMenu_LoadingScreen);
}

void GameFlow_Template::BackToLevelsMenu(bool) {
  SetGameType(GameType::Menu);
  if (!GB_SessionPersists() || gameBehaviour->BackFromGameDiscardsSession) {
    MarkLeft();
    // Works only because MarkLeft ran first: FinishSession drops a session that is still live, but
    // disposes of a finished one.
    FinishSession(false);
  } else {
    Trace::Log("GF: La Sesion NO se descarta al volver al Menu!");
  }
  ChangeScene(levelsMenuSceneName(), gameBehaviour->MenuToGame_LoadingScreen);
}

void GameFlow_Template::MarkLeft() {
  // A session that was never started stays new: it is the one that replaced the last level.
  const std::shared_ptr<LevelSession> session = CurrentSession;
  if (!session || session->NewSession) return;
  session->FinishedSession = true;
  session->LevelFinished = DateTime::Now();
  // If the process ends before the dispose, the next start loads the session as finished, and
  // GoToGame then closes it through FinishSession.
  session->Save(session->SAVE_FILE());
}

void GameFlow_Template::MenuLoaded() {
  if (Profile && Profile->NewProfile) {
    Trace::Log("GF: Se encontró un nuevo Profile al entrar al Menú...");
    Profile->NewProfile = false;
    Profile->Save();
    OnProfileChanged.Emit(*Profile);
    if (gameBehaviour->NewProfilePanel) Start(ShowNewProfileNextFrame());
  }
  // This only schedules the dispose for the next frame, so listeners of the menu event below still
  // see the profile without that level's results.
  CheckForDisposseSession_InMenu();
  FireOnMenuSceneLoaded();
}

engine::Task GameFlow_Template::ShowNewProfileNextFrame() {
  co_await engine::NextFrame();
  // Menu and profile are looked up after the wait; if either is missing, the panel is not shown.
  if (auto* menu = MenuController_Template::i(); menu && Profile) menu->ShowNewProfile(*Profile);
}

// The splash.

void GameFlow_Template::StartGame() {
  // SplashWait reads NewProfile before its first wait, so it is started before the flag is cleared
  // below. wasNewProfile keeps the answer for FinishSplash.
  Start(SplashWait());
  wasNewProfile = Profile && Profile->NewProfile;
  if (Profile) Profile->NewProfile = false;
  if (auto* sound = SoundSystem::i()) sound->PlayMusicAlias("music");
}

engine::Task GameFlow_Template::SplashWait() {
  if (wasNewProfileAtStart()) {
    GEvent_GF_NewUser event;
    event.lang = SelectedLanguageCode();
    event.FireEvent();
  }
  const float wait = gameBehaviour->WaitAfterAnimation;
  if (wait <= 0) {
    // Even with no wait one frame passes, so StartGame has set wasNewProfile before FinishSplash
    // reads it.
    co_await engine::NextFrame();
  } else {
    Trace::Log("GF: Esperando " + std::to_string(wait) + " segundos tras animación de Splash");
    float counter = 0;
    do {
      co_await engine::NextFrame();
      // Whole frames are counted: a wait of 0.05 with frames of 0.02 ends after the third, at
      // 0.06.
      counter += engine::Time::Delta();
    } while (counter < wait);
  }
  FinishSplash();
}

bool GameFlow_Template::wasNewProfileAtStart() const { return Profile && Profile->NewProfile; }

void GameFlow_Template::FinishSplash() {
  if (wasNewProfile) {
    Trace::Log("GF: Perfil es nuevo, comprobamos NO_SESSION_FIRST_SCREEN");
    if (RemoteConfigManager::GameFlow_Settings()->NO_SESSION_FIRST_SCREEN != 0) {
      Trace::Log("GF: No hay Sesión, vamos al Menu...");
      ChangeScene(menuSceneName(), gameBehaviour->SplashToMenu_LoadingScreen);
    } else {
      Trace::Log("GF: No hay Sesión, vamos al GAME...");
      GoToGame(-1, LoadingMode::LoadingScreen);
    }
  } else {
    Trace::Log("GF: Comprobación de Session...");
    std::vector<GameType> order{GameType::Normal, GameType::Calendar, GameType::Custom,
                                GameType::Phrase};
    GameType last = Profile ? Profile->LastGameTypePlayed : GameType::Normal;
    if (last == GameType::Menu) last = GameType::Normal;
    if (const auto found = std::ranges::find(order, last); found != order.end()) {
      // Moves the last played type to the front and keeps the others in order: with Custom the
      // list becomes Custom, Normal, Calendar, Phrase. A type not in the list leaves it as it is.
      std::rotate(order.begin(), found, found + 1);
    }
    // The normal game always opens something and returns true, so the loop ends there at the
    // latest. Only a type moved to the front is tried before it.
    for (const GameType type : order) {
      if (TryToLoadSession(type)) break;
    }
  }
  GEvent_GF_AfterSplash().FireEvent();
}

bool GameFlow_Template::TryToLoadSession(GameType type) {
  switch (type) {
    case GameType::Phrase: {
      auto* phrase = GameFlow_Phrase::i();
      if (!phrase || !GameFlow_Phrase::isCurrentLanguageSupported()) return false;
      phrase->GoToPhraseGame(LoadingMode::LoadingScreen);
      // A language whose phrases are missing opens nothing, and a normal level follows.
      return gameType() == GameType::Phrase;
    }
    case GameType::Custom: {
      auto* custom = GameFlow_CustomGame::i();
      if (!custom || !custom->isSavedCustomGameValid()) return false;
      custom->LoadCustomGame(LoadingMode::LoadingScreen);
      return true;
    }
    case GameType::Calendar: {
      auto* challenge = GameFlow_Challenge::i();
      if (!challenge) return false;
      const std::shared_ptr<LevelSession> saved = challenge->ChallengeSession();
      // A challenge in another language is not opened; the loop goes on to the normal game.
      if (saved->NewSession || SessionLanguage(*saved) != SelectedLanguageCode()) return false;
      challenge->GoToChallenge(saved->CalLevelID, saved->CalYear, LoadingMode::LoadingScreen);
      return true;
    }
    default:
      break;
  }
  const std::shared_ptr<LevelSession> session = CurrentSession;
  // Resuming goes straight to the scene, without GoToGame, so the session is neither finished nor
  // started again and no new-session event is fired.
  if (session && IsLive(*session) && SessionLanguage(*session) == SelectedLanguageCode()) {
    Trace::Log("GF: Hay una Sesion empezada, la retomamos...");
    SetGameType(GameType::Normal);
    ChangeScene(session->Parameters.SceneName, gameBehaviour->SplashToGame_LoadingScreen, [] {});
  } else {
    // A session loaded as finished also comes this way, and is closed on the route to the next
    // level.
    GoToGame(-1, gameBehaviour->SplashToGame_LoadingScreen);
  }
  return true;
}

// The normal session.

std::shared_ptr<LevelSession> GameFlow_Template::NewSession() const {
  return std::make_shared<LevelSession>(GB_SessionPersists());
}

// A session is new until started, then live, then finished; only the middle state can be resumed.
bool GameFlow_Template::IsLive(const LevelSession& session) {
  return !session.NewSession && !session.FinishedSession;
}

std::string GameFlow_Template::SessionLanguage(const LevelSession& session) {
  return session.puzzle ? session.puzzle->OriginalLang() : std::string();
}

std::string GameFlow_Template::SelectedLanguageCode() {
  return Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
}

void GameFlow_Template::LoadSession() {
  CurrentSession = NewSession()->Load();
  if (!CurrentSession->FirstSave) CurrentSession->Save();
}

void GameFlow_Template::FinishSession(bool discardOldSession,
                                      std::optional<engine::Vec2> WinButton_Reference_Position) {
  if (!CurrentSession) CurrentSession = NewSession();
  // A live session vanishes here without merge, history entry or finish events, since its
  // replacement is new and skips the block below. To keep it, mark it as finished first, as
  // MarkLeft does.
  if (IsLive(*CurrentSession)) CurrentSession = NewSession();
  const std::shared_ptr<LevelSession> session = CurrentSession;
  session->LevelFinished = DateTime::Now();
  if (session->FinishedSession && !session->NewSession) {
    FireOnBeforeFinishSession(GameType::Normal);
    if (discardOldSession) {
      SessionDiscard(true);
    } else {
      SessionDispose(true, false, WinButton_Reference_Position);
    }
    FireOnAfterFinishSession(GameType::Normal);
  }
  if (!CurrentSession) CurrentSession = NewSession();
}

void GameFlow_Template::SessionDispose(bool noUI, bool fromMenu,
                                       std::optional<engine::Vec2> WinButton_Reference_Position) {
  // Keeps the old session alive after StoreSession has replaced CurrentSession; its file name is
  // still needed at the end.
  const std::shared_ptr<LevelSession> session = CurrentSession;
  if (!session) {
    Trace::LogError("SessionDispose no encuentra una sesión activa!.\n Abortando...");
    return;
  }
  if (!session->FinishedSession) Trace::LogWarning("La sesión no se marcó como terminada.");
  const bool inMenu = engine::Scenes::Active() == menuSceneName();
  if (fromMenu && !inMenu) Trace::LogWarning("SessionDispose debe ser llamado desde el Menu");
  // A level that was not won pays only with MergeBenefits, but it goes to the history either way
  // when it is due.
  if (Profile && (session->PlayerWon() || gameBehaviour->MergeWhenLoseBehaviour ==
                                              MergeWhenLoseGameBehaviourEnum::MergeBenefits)) {
    Profile->MergeSessionResults(session);
  }
  if (fromMenu && inMenu && !noUI && !MenuController_Template::i()) {
    Trace::LogWarning("No se ha encontrado a MenuController!");
  }
  (void)WinButton_Reference_Position;
  StoreSession();
  // With no profile there is nothing to wait for, and the file may go. Listeners are told even if
  // the save fails, and they find the new history entry already in place.
  const bool kept = !Profile || Profile->Save();
  if (Profile) OnProfileChanged.Emit(*Profile);
  // Only once the profile holds the level: a process ended in between starts again from the
  // session, which the profile's next level then discards.
  if (kept) DeleteSavedFile(session->SAVE_FILE());
}

// Never merges results, so a discarded level gives the profile at most a history entry, and that
// only with Store.
void GameFlow_Template::SessionDiscard(bool Store) {
  if (CurrentSession) DeleteSavedFile(CurrentSession->SAVE_FILE());
  if (!Store) {
    CurrentSession = NewSession();
    return;
  }
  StoreSession();
  if (Profile) {
    Profile->Save();
    OnProfileChanged.Emit(*Profile);
  }
}

void GameFlow_Template::StoreSession() {
  const std::shared_ptr<LevelSession> session = CurrentSession;
  if (!session) return;
  // A session that never started is no level played.
  const bool due = session->FinishedSession || gameBehaviour->SaveAbortedLevelsOnHistory;
  if (Profile && due && !session->NewSession) {
    LevelProfile entry(*session);
    entry.Beated = session->Beated();
    // True only for a live session let in by SaveAbortedLevelsOnHistory. A level left through
    // MarkLeft counts as finished, so its entry says false here.
    entry.LevelAborted = !session->NewSession && !session->FinishedSession;
    Profile->LevelHistory.push_back(entry);
  }
  CurrentSession = NewSession();
  Trace::Log("GF: Session Almacenada con Exito...");
}

void GameFlow_Template::CheckForDisposseSession_InMenu() {
  const std::shared_ptr<LevelSession> session = CurrentSession;
  // A live session is left alone, so that it can be resumed from the menu.
  if (!session || !session->FinishedSession || session->NewSession) return;
  Trace::Log("GF: Se encontró una sesión caducada al entrar al menú, lanzando Session Dispose...");
  Start(DisposeNextFrame());
}

engine::Task GameFlow_Template::DisposeNextFrame() {
  co_await engine::NextFrame();
  SessionDispose(Profile && Profile->NewProfile, false);
}

bool GameFlow_Template::CheckIfSavedFile(std::string_view name) {
  return std::filesystem::exists(platform::Device::Current().dataFolder / std::string(name));
}

bool GameFlow_Template::DeleteSavedFile(std::string_view name) {
  // The twin goes too: a save leaves one, and loading would take the level back from it.
  const std::filesystem::path& folder = platform::Device::Current().dataFolder;
  std::error_code error;
  // With an error code a missing or locked file does not throw; it gives false. The result speaks
  // for the file itself, not for its twin: "PhSession.dat" is reported, "temp_PhSession.dat" is
  // not.
  const bool existed = std::filesystem::remove(folder / std::string(name), error);
  std::filesystem::remove(folder / ("temp_" + std::string(name)), error);
  return existed;
}

// The type is set even when there is no flow or profile. In the profile it changes in memory only,
// until the next save; FinishSplash reads it at the next start and takes Menu for Normal.
void GameFlow_Template::SetGameType(GameType type) {
  gameType_ = type;
  if (const auto flow = i(); flow && flow->Profile) flow->Profile->LastGameTypePlayed = type;
}

}  // namespace game
