/*
 * Drives a level from entry to exit: it finds the session for the current game type, runs the
 * entry checks one by one, then settles the session at the end and picks where the player goes
 * next. LaunchCheckList starts or resumes the checks, and steps report back to it until the index
 * passes the end of the list and GameStart is called. LevelFinished branches by game type; the
 * offline path saves the level's numbers in the temporal_ fields, finishes or discards the
 * session, and stores the scene change in AfterLevel_Callback. Post_LevelFinished runs that stored
 * action, at once with AutoLevelFinished and otherwise when called later, so LevelFinished has to
 * come first.
 */
#include "gameplay/GameController/GameController_Template.h"

#include <utility>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameBehaviour.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_RadaLink.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/LevelSession_Multiplayer.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "gameplay/Session/LevelSession.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"

namespace game {

// The world is searched only while the handle is empty, so later calls are cheap. The result is
// null when no controller exists, and the search is then repeated on the next call.
GameController_Template* GameController_Template::i() {
  if (!instance_) instance_ = engine::World::Find<GameController_Template>();
  return instance_.Get();
}

// Static entry for code that holds no controller. Without one it logs an error and returns null,
// so callers have to test the result.
std::shared_ptr<LevelSession> GameController_Template::CurrentSession() {
  const auto controller = i();
  if (!controller) {
    Trace::LogError("currentSession called from outside the GameScene");
    return nullptr;
  }
  return controller->currentSession();
}

// Each special game type keeps its session in its own flow; matches and the normal game share the
// one in GameFlow_Template. Although const, this is not a pure read: the shared path loads a
// session when there is none.
std::shared_ptr<LevelSession> GameController_Template::currentSession() const {
  // A game type whose flow is missing has no session.
  switch (GameFlow_Template::gameType()) {
    case GameType::Calendar: {
      auto* flow = GameFlow_Challenge::i();
      return flow ? flow->ChallengeSession() : nullptr;
    }
    case GameType::RadaLink:
      return GameFlow_RadaLink::RadaLinkSession;
    case GameType::Custom: {
      auto* flow = GameFlow_CustomGame::i();
      return flow ? flow->CustomSession() : nullptr;
    }
    case GameType::Phrase: {
      auto* flow = GameFlow_Phrase::i();
      return flow ? flow->PhraseSession() : nullptr;
    }
    default:
      break;
  }
  const auto flow = GameFlow_Template::i();
  if (!flow) return nullptr;
  if (!flow->CurrentSession) {
    Trace::LogWarning("No se encontró una sesión activa, Generando una nueva");
    flow->LoadSession();
  }
  // Read from the flow again after loading, so a load that produced nothing still gives null.
  return flow->CurrentSession;
}

const GameBehaviour& GameController_Template::Behaviour() const {
  // Static because a reference is returned: the defaults have to outlive the call. They apply only
  // while there is no flow; an existing flow must have its gameBehaviour set, as it is
  // dereferenced directly.
  static const GameBehaviour defaults;
  const auto flow = GameFlow_Template::i();
  return flow ? *flow->gameBehaviour : defaults;
}

WinGameBehaviourEnum GameController_Template::WinMode() const {
  return Behaviour().WinGameBehaviour;
}
LoseGameBehaviourEnum GameController_Template::LoseMode() const {
  return Behaviour().LoseGameBehaviour;
}
MergeWhenLoseGameBehaviourEnum GameController_Template::LoseMergeMode() const {
  return Behaviour().MergeWhenLoseBehaviour;
}
bool GameController_Template::UseLevelsMenu() const { return Behaviour().UseMenuLevels; }
WinGameBehaviourMenuLevelsEnum GameController_Template::WinModeLevelsMenu() const {
  return Behaviour().WinGameBehaviourMenuLevels;
}
bool GameController_Template::AutoLevelFinished() const { return Behaviour().AutoLevelFinished; }
bool GameController_Template::BackButtonTakesToMenu() const {
  return Behaviour().BackButtonTakesToMenu;
}

// The callback travels inside the event and is not called here, so anything that depends on it
// waits for whoever handles the event.
void GameController_Template::Change_FG(bool active, float time,
                                        std::function<void(float)> onFinish) {
  GEvent_Game_FakeBG event;
  event.Active = active;
  event.Time = time;
  event.OnFinish = std::move(onFinish);
  event.FireEvent();
}

// The check list.

void GameController_Template::LaunchCheckList(bool happened, int id) {
  // The id is the index of the step that has just answered; -1 records nothing and starts at step
  // 0. With three steps, an answer from 0 marks it and tries 1; if 1 is skipped, 2 runs; the
  // answer from 2 makes next 3, which equals the count, and the game starts.
  auto& list = InitializeCheckList;
  const int count = static_cast<int>(list.size());
  if (id >= 0 && id < count) {
    list[id].Checked = true;
    list[id].Happened = happened;
  }
  int next = id + 1;
  for (;; ++next) {
    // An empty list also ends up here at once. These parameters carry no Callback, since no
    // further step waits for an answer, and their ID is one past the last step rather than a valid
    // index.
    if (next < 0 || next >= count) {
      const auto session = currentSession();
      GCCheckParameters parameters;
      parameters.LevelID = session ? session->Parameters.ID : 0;
      parameters.ID = next;
      parameters.CheckList = &list;
      parameters.IsGameSceneStarted = session && session->IsGameSceneStarted;
      GameStart(std::move(parameters));
      return;
    }
    auto& item = list[next];
    // A step is skipped once any step it names has been checked and did happen. Names that are not
    // in the list, and steps that have not answered yet, do not block it. The flags are not
    // cleared here, so answers from an earlier run of the same list still count.
    const bool skipped = std::ranges::any_of(item.AvoidOtherChecks, [&](const std::string& name) {
      const auto other = std::ranges::find(list, name, &GCCheckListItem::Name);
      return other != list.end() && other->Checked && other->Happened;
    });
    if (!skipped) break;
    // A skipped step counts as not happened, so it blocks nothing itself. If A happened, B avoids
    // A and C avoids B, then B is skipped and C still runs.
    item.Checked = true;
    item.Happened = false;
  }
  // Without a delay the step runs inside this call, so steps that answer immediately nest one
  // LaunchCheckList within another.
  if (list[next].Delay > 0) {
    Start(CheckAfter(next, list[next].Delay));
  } else {
    RunCheck(next);
  }
}

// Takes an index rather than a reference to the item, because the list may be rebuilt during the
// wait and a reference would then dangle.
engine::Task GameController_Template::CheckAfter(int index, float delay) {
  co_await engine::Seconds(delay);
  RunCheck(index);
}

void GameController_Template::RunCheck(int index) {
  // Checked again because the list may have become shorter during a delay. LaunchCheckList passes
  // no negative index, so only the upper end is tested.
  if (index >= static_cast<int>(InitializeCheckList.size())) return;
  // A copy: the step may outlive a rebuilt list.
  const auto checker = InitializeCheckList[index].Checker;
  // Every item needs a Checker: without one nobody answers, and neither the next step nor
  // GameStart follows.
  if (!checker) return;
  const auto session = currentSession();
  GCCheckParameters parameters;
  parameters.LevelID = session ? session->Parameters.ID : 0;
  // A step may answer after the scene has gone (a bee still flying on the particles' canvas).
  const engine::Handle<GameController_Template> self(this);
  parameters.Callback = [self](bool happened, int id) {
    if (self) self->LaunchCheckList(happened, id);
  };
  // The step hands this index back through Callback, which uses it to mark the item and to find
  // the next one. A step must answer exactly once: no answer halts the list, and a second one
  // advances it again.
  parameters.ID = index;
  // Points at the controller's own list, not a copy, so a step sees the current flags but must not
  // keep the pointer beyond the controller's life.
  parameters.CheckList = &InitializeCheckList;
  parameters.IsGameSceneStarted = session && session->IsGameSceneStarted;
  checker(std::move(parameters));
}

// The end of the level.

void GameController_Template::LevelFinished() {
  // The type is read at the moment the level ends. The hooks are virtual, so a derived controller
  // can replace the end of one type without touching the others; types without a case take the
  // offline path.
  switch (GameFlow_Template::gameType()) {
    case GameType::Multiplayer:
      LevelFinished_MatchMaking();
      break;
    case GameType::Calendar:
      LevelFinished_Calendar();
      break;
    case GameType::RadaLink:
      LevelFinished_RadaLink();
      break;
    case GameType::Custom:
      LevelFinished_CustomGame();
      break;
    case GameType::Phrase:
      LevelFinished_PhraseGame();
      break;
    default:
      LevelFinished_Offline();
      break;
  }
}

void GameController_Template::Post_LevelFinished() {
  if (!AfterLevel_Callback) {
    Trace::LogWarning(
        "GC: Post_LevelFinished ha sido llamado antes de que LevelFinished sea llamado... debes "
        "llamar a LevelFinished antes!");
    return;
  }
  // The copy keeps the action alive even if running it replaces AfterLevel_Callback or destroys
  // this controller. The member is not cleared, which is how LevelFinished_Offline can tell that
  // an end was already handled.
  const auto action = AfterLevel_Callback;
  action();
}

void GameController_Template::LevelFinished_Offline() {
  // With automatic finishing the stored action has already run, so a second end would settle the
  // session and change scene twice. With manual finishing this guard does not apply.
  if (AfterLevel_Callback && AutoLevelFinished()) {
    Trace::LogWarning(
        "GC: LevelFinished ha sido llamado dos veces! Hay que llamar a Post_LevelFinished "
        "despues!");
    return;
  }
  const auto session = currentSession();
  if (!session) return;
  // Taken before the session is marked and settled, so that neither can affect which branch is
  // chosen below.
  const bool won = session->PlayerWon();
  session->FinishedSession = true;
  LastIDLevel = session->Parameters.ID;
  if (session->LastLevelOnTile) {
    const int tile = DBReader_Template::GetRelativeLevelAndTile(session->Parameters.ID)[1];
    if (const auto flow = GameFlow_Template::i(); flow && flow->Profile) {
      // Picks the tile after the completed one, or -1 for none. With a maximum tile of 5,
      // completing tile 4 gives 5, while completing tile 5 gives 6, which is too high and becomes
      // -1.
      flow->Profile->UnlockTileAnimation =
          tile + 1 > DBReader_Template::GetMaxTile() ? -1 : tile + 1;
    }
  }
  // Copied now because the session may be gone once it is finished or discarded, while the restart
  // and next-level actions still need these numbers.
  temporal_myLevelID = session->Parameters.ID;
  temporal_Level = session->Level();
  temporal_tile = session->Tile();
  temporal_LastLevelOnTile = session->LastLevelOnTile;
  if (won) {
    Trace::Log("GC: Player Won..");
    Trace::Log(AutoLevelFinished() ? "GC: Finishing Session now, Scene Finishes now"
                                   : "GC: Finishing Session now, Scene Continues...");
    // The session has to be settled before the next destination is chosen: with automatic
    // finishing, Offline_AfterWinBehaviour changes the scene before it returns.
    FinishSessionForType(true);
    Offline_AfterWinBehaviour();
  } else {
    Trace::Log("GC: Player Lost...");
    Offline_LoseDataManagement();
    Offline_AfterLoseBehaviour();
  }
}

void GameController_Template::FinishSessionForType(bool) {
  switch (GameFlow_Template::gameType()) {
    // Matches need their own case because their session sits in the shared flow, and the default
    // branch would finish it.
    case GameType::Multiplayer:
      return;
    case GameType::Calendar:
      if (auto* flow = GameFlow_Challenge::i()) flow->FinishSession(false);
      return;
    case GameType::RadaLink:
      GameFlow_RadaLink::FinishSession();
      return;
    case GameType::Custom:
      if (auto* flow = GameFlow_CustomGame::i()) flow->FinishSession(false);
      return;
    case GameType::Phrase:
      if (auto* flow = GameFlow_Phrase::i()) flow->FinishSession(false);
      return;
    default:
      if (const auto flow = GameFlow_Template::i()) flow->FinishSession(false);
  }
}

// Routes by game type exactly as FinishSessionForType does, and likewise does nothing when the
// flow is missing.
void GameController_Template::DiscardSessionForType() {
  switch (GameFlow_Template::gameType()) {
    case GameType::Multiplayer:
      return;
    case GameType::Calendar:
      if (auto* flow = GameFlow_Challenge::i()) flow->SessionDiscard(true);
      return;
    case GameType::RadaLink:
      GameFlow_RadaLink::SessionDiscard();
      return;
    case GameType::Custom:
      if (auto* flow = GameFlow_CustomGame::i()) flow->SessionDiscard(true);
      return;
    case GameType::Phrase:
      if (auto* flow = GameFlow_Phrase::i()) flow->SessionDiscard(true);
      return;
    default:
      if (const auto flow = GameFlow_Template::i()) flow->SessionDiscard(false);
  }
}

void GameController_Template::Offline_LoseDataManagement() {
  switch (GameFlow_Template::gameType()) {
    case GameType::Multiplayer:
      return;
    // These types drop a lost session whatever the merge setting says. Custom games are not among
    // them and follow LoseMergeMode like the normal game.
    case GameType::Calendar:
    case GameType::RadaLink:
    case GameType::Phrase:
      DiscardSessionForType();
      return;
    default:
      break;
  }
  if (LoseMergeMode() == MergeWhenLoseGameBehaviourEnum::MergeBenefits) {
    // With automatic finishing the next game's entry finishes it.
    if (!AutoLevelFinished()) FinishSessionForType(false);
    return;
  }
  Trace::Log("GC: Discarding Session...");
  DiscardSessionForType();
  if (!AutoLevelFinished()) Trace::Log("GC: Scene Continues...");
}

// The special types have a fixed destination; only the normal game consults the behaviour
// settings, first for the levels menu and then for the win mode.
void GameController_Template::Offline_AfterWinBehaviour() {
  switch (GameFlow_Template::gameType()) {
    case GameType::Multiplayer:
      return;
    case GameType::Calendar:
      PlayerWon_NoLevelsMenu_BackToCalendarScene();
      return;
    case GameType::Phrase:
      PlayerWinLose_PhraseNextGame();
      return;
    case GameType::RadaLink:
    case GameType::Custom:
      PlayerWon_NoLevelsMenu_BackToMenu();
      return;
    default:
      break;
  }
  if (UseLevelsMenu()) {
    switch (WinModeLevelsMenu()) {
      case WinGameBehaviourMenuLevelsEnum::BackToMenuAfterLevel:
        PlayerWon_LevelsMenu_BackToMenu();
        break;
      case WinGameBehaviourMenuLevelsEnum::ContinueToNextLevel:
        PlayerWon_LevelsMenu_GoToNextLevel();
        break;
      case WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted:
        // On a tile of ten levels, winning levels 1 to 9 leads straight to the next one, and
        // winning level 10 returns to the levels menu.
        if (temporal_LastLevelOnTile) {
          Trace::Log("GC: (levelsMenu) Last Level on this TILE!");
          PlayerWon_LevelsMenu_BackToMenu();
        } else {
          PlayerWon_LevelsMenu_GoToNextLevel();
        }
        break;
    }
  } else if (WinMode() == WinGameBehaviourEnum::ContinueToNextLevel) {
    PlayerWon_NoLevelsMenu_GoToNextLevel();
  } else {
    PlayerWon_NoLevelsMenu_BackToMenu();
  }
}

void GameController_Template::Offline_AfterLoseBehaviour() {
  switch (GameFlow_Template::gameType()) {
    case GameType::Multiplayer:
      return;
    // A lost calendar game changes to the calendar scene directly, whereas a won one goes through
    // BackToCalendar.
    case GameType::Calendar:
      PlayerWin_Calendar();
      return;
    // The action named for a win is reused here, as both outcomes lead to the menu.
    case GameType::RadaLink:
    case GameType::Custom:
      PlayerWon_NoLevelsMenu_BackToMenu();
      return;
    case GameType::Phrase:
      PlayerWinLose_PhraseNextGame();
      return;
    default:
      break;
  }
  const bool restart = LoseMode() == LoseGameBehaviourEnum::RestartLevel;
  if (UseLevelsMenu()) {
    restart ? PlayerLost_LevelsMenu_RestartLevel() : PlayerLost_LevelsMenu_BackToMenu();
  } else {
    restart ? PlayerLost_NoLevelsMenu_RestartLevel() : PlayerLost_NoLevelsMenu_BackToMenu();
  }
}

GameController_Template::MMResults GameController_Template::LevelFinished_MatchMaking_Base() {
  MMResults results;
  const auto session = currentSession();
  if (session) session->FinishedSession = true;
  results.playerWon = session && session->PlayerWon();
  // The cast of a null session is null too, so a missing session is logged the same way as one of
  // the wrong type. The score then keeps its default and the match still ends.
  if (const auto stage = std::dynamic_pointer_cast<LevelSession_Multiplayer>(session)) {
    results.Score = stage->CalculateScore(results.playerWon);
  } else {
    Trace::LogError(
        "GF: Current Session no es del tipo 'Multiplayer', ha habido alguna discordancia con la "
        "bool IsMatchMaking?");
  }
  // A match is played one stage to a scene: every stage ends as the last one.
  results.isLastStageOfMatch = true;
  PlayerFinished_MatchMakingStage();
  return results;
}

void GameController_Template::LevelFinished_MatchMaking() { LevelFinished_MatchMaking_Base(); }

// Replaces any action stored before. With automatic finishing the action runs before this returns,
// so callers have to do everything else first. An empty action is allowed and only writes the log
// line.
void GameController_Template::SetContinuation(std::string log, std::function<void()> action) {
  AfterLevel_Callback = [log = std::move(log), action = std::move(action)] {
    Trace::Log(log);
    if (action) action();
  };
  if (AutoLevelFinished()) Post_LevelFinished();
}

namespace {

/// Runs the action on the game flow, when there is one.
template <class Action>
std::function<void()> OnFlow(Action action) {
  // The flow is looked up when the action runs, not when it is built, so the constants below can
  // be created at program start, before any flow exists.
  return [action] {
    if (const auto flow = GameFlow_Template::i()) action(*flow);
  };
}

const auto kBackToMenu = OnFlow([](GameFlow_Template& flow) { flow.BackToMenu(false); });
const auto kBackToLevelsMenu =
    OnFlow([](GameFlow_Template& flow) { flow.BackToLevelsMenu(false); });

}  // namespace

void GameController_Template::PlayerWon_NoLevelsMenu_GoToNextLevel() {
  SetContinuation("GC: Next Level...", OnFlow([](GameFlow_Template& flow) { flow.GoToGame(-1); }));
}

void GameController_Template::PlayerFinished_MatchMakingStage() {
  // No action is given, so Post_LevelFinished only logs: leaving the stage is up to the derived
  // controller.
  SetContinuation("GC: Matchmaking Next Level...", {});
}

void GameController_Template::PlayerWon_LevelsMenu_GoToNextLevel() {
  // Captures the controller, so the temporal_ fields are read when the action runs; the restart
  // actions below copy their values instead.
  SetContinuation("GC: (levelsMenu) Next Level...", [this] { GoToNextLevelInMap(); });
}

void GameController_Template::PlayerWin_Calendar() {
  SetContinuation("GC: Back To Calendar...", [] {
    if (auto* flow = GameFlow_Challenge::i()) flow->ChangeSceneToCalendarScene();
  });
}

void GameController_Template::PlayerWinLose_PhraseNextGame() {
  SetContinuation("GC: Next Phrase Game...", [] {
    if (auto* flow = GameFlow_Phrase::i()) flow->GoToPhraseGame(LoadingMode::Sync);
  });
}

void GameController_Template::PlayerWon_NoLevelsMenu_BackToMenu() {
  SetContinuation("GC: Back To Menu...", kBackToMenu);
}

void GameController_Template::PlayerWon_NoLevelsMenu_BackToCalendarScene() {
  SetContinuation("GC: Back To Menu...", [] {
    if (auto* flow = GameFlow_Challenge::i()) flow->BackToCalendar(false);
  });
}

void GameController_Template::PlayerWon_LevelsMenu_BackToMenu() {
  SetContinuation("GC: (levelsMenu) Back To LevelsMenu...", kBackToLevelsMenu);
}

void GameController_Template::PlayerLost_NoLevelsMenu_BackToMenu() {
  SetContinuation("GC: Back To Menu...", kBackToMenu);
}

void GameController_Template::PlayerLost_LevelsMenu_BackToMenu() {
  SetContinuation("GC: (LevelsMenu) Back To MenuLevels...", kBackToLevelsMenu);
}

// The lost session was discarded or finished above, so entering the level by its ID starts it
// afresh.
void GameController_Template::PlayerLost_NoLevelsMenu_RestartLevel() {
  const int level = temporal_myLevelID;
  SetContinuation("GC: Restarting Level...", OnFlow([level](GameFlow_Template& flow) {
                    flow.GoToGame_Internal(level, false, 0, 0, false);
                  }));
}

void GameController_Template::PlayerLost_LevelsMenu_RestartLevel() {
  // Copied into locals so that the stored action neither needs the controller nor sees later
  // changes to its fields. The place on the map goes along, as the levels menu needs it.
  const int level = temporal_myLevelID;
  const int relative = temporal_Level;
  const int tile = temporal_tile;
  const bool lastOnTile = temporal_LastLevelOnTile;
  SetContinuation("GC: (LevelsMenu) Restarting Level...",
                  OnFlow([level, relative, tile, lastOnTile](GameFlow_Template& flow) {
                    flow.GoToGame_Internal(level, false, relative, tile, lastOnTile);
                  }));
}

// Moves one level ahead on the map. After level 4 of tile 2 comes level 5 of tile 2; after the
// last level of tile 2 comes level 1 of tile 3; after the last tile comes the levels menu.
void GameController_Template::GoToNextLevelInMap() {
  const auto flow = GameFlow_Template::i();
  if (!flow) return;
  const int maxTile = DBReader_Template::GetMaxTile();
  int tile = temporal_tile;
  int relative = temporal_Level + 1;
  if (temporal_LastLevelOnTile) {
    tile = temporal_tile + 1;
    relative = 1;
    if (tile > maxTile) {
      flow->BackToLevelsMenu(false);
      return;
    }
  }
  // Level IDs run on across tiles, so the next is always one higher. With 100 levels, ID 99 leads
  // to 100, while ID 100 falls through to the code below.
  if (temporal_myLevelID + 1 <= flow->NumberOfLevels()) {
    const auto levels = DBReader_Template::GetLevelsAtTile(tile);
    // Relative levels count from 1, so the last one equals the tile's level count. A tile without
    // a level list is treated as not being at its end.
    const bool finalLevel = levels && relative == static_cast<int>(levels->size());
    flow->GoToGame_Internal(temporal_myLevelID + 1, false, relative, tile, finalLevel);
    return;
  }
  const auto session = currentSession();
  // A session not marked as finished is left as it is. The position stays empty when no win button
  // is set.
  if (session && session->FinishedSession) {
    std::optional<engine::Vec2> position;
    if (WinButton_Transform) position = WinButton_Transform->transform.WorldPosition();
    flow->FinishSession(false, position);
  }
  flow->GoToGame(-1);
}

// Back and the scene's hooks.

void GameController_Template::PlayerBackToMenu() {
  Trace::Log("GC: Jugador vuelve a Menu");
  // Hidden before the flow is tested, so the banner goes away even when the menu cannot be opened.
  AdManager::Banner_Hide();
  const auto flow = GameFlow_Template::i();
  if (!flow) return;
  const auto& behaviour = Behaviour();
  // Both parts must hold: the session is not kept on leaving, and losing means dropping its
  // benefits. With MergeBenefits it survives the way back, even if BackFromGameDiscardsSession is
  // set.
  if ((!behaviour.SessionPersists || behaviour.BackFromGameDiscardsSession) &&
      LoseMergeMode() == MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits) {
    flow->SessionDiscard(true);
    Trace::Log("GC: Sesion descartada");
  }
  // Once the game is beaten and its map button removed, the levels menu no longer applies, so the
  // player goes to the main menu even when levels menus are in use.
  const bool beaten = flow->Profile && flow->Profile->GameBeated() &&
                      behaviour.EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0 &&
                      behaviour.EndGame_RemoveMapButton;
  if (!UseLevelsMenu() || BackButtonTakesToMenu() || beaten) {
    flow->BackToMenu(false);
  } else {
    flow->BackToLevelsMenu(false);
  }
}

void GameController_Template::AndroidBackButtonPressed(bool popUpOpen) {
  // An open pop-up gets the press to itself; otherwise it would leave the level as well.
  if (popUpOpen) return;
  if (const auto flow = GameFlow_Template::i()) flow->BackToMenu(false);
}

// The first live controller stays the instance; a second one does not replace it. Asking for the
// session here may also load one, so it exists before the scene starts.
void GameController_Template::OnCreated() {
  if (!instance_) instance_ = engine::Handle<GameController_Template>(*this);
  if (const auto session = currentSession()) session->NewSession = false;
}

void GameController_Template::OnEnabled() {
  if (const auto flow = GameFlow_Template::i()) {
    flow->OnAndroidBackButtonPress.Add(this, &GameController_Template::AndroidBackButtonPressed);
  }
}

// Undoes the registration made in OnEnabled, with the same object and method, so the flow does not
// call a disabled controller. The flow may already be gone at this point.
void GameController_Template::OnDisabled() {
  if (const auto flow = GameFlow_Template::i()) {
    flow->OnAndroidBackButtonPress.Remove(this, &GameController_Template::AndroidBackButtonPressed);
  }
}

void GameController_Template::OnStart() {
  if (const auto flow = GameFlow_Template::i(); flow && flow->Profile) {
    // Clears the tile that an earlier level's end may have set for unlocking, so it does not carry
    // over into the level now starting.
    flow->Profile->UnlockTileAnimation = -1;
  }
}

void GameController_Template::ListFields(engine::FieldList& list) {
  list("WinButton_Transform", WinButton_Transform);
  list("Test_Level", Test_Level);
  list("Test_Language", Test_Language);
}

}  // namespace game
