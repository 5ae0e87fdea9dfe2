/*
 * Links the board's events to the level session and the game controller. A selection change is
 * re-fired with its verdict, and on release the word goes to the session. A finished word list or
 * a time-over cuts off running drags first, then either ends the level through the controller or
 * opens the lose pop-up, whose two answers are subscribed just before it is shown. Start-of-level
 * bees each run as their own task, which reports back through the callbacks carried by the event.
 */
#include "gameplay/GamePlayManager/GamePlayManager.h"

#include "GameFlow/GameFlow_Template.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/EndPopUps/LosePopUp.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"
#include "gameplay/PowerUps/DragDropGrid.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "gameplay/Timer/TimerManager.h"
#include "puzzle/Board/GridManager.h"
#include "screens/Particles/ParticleManager.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

namespace {

void EndDrags() {
  Letter::Force_EndDrag();
  DragDropGrid::ForceStop();
}

}  // namespace

void GamePlayManager::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_UI_PreviewWordChanged::RegisterListener(this, &GamePlayManager::OnPreviewWordChanged);
  GEvent_Game_TimerGameOver::RegisterListener(this, &GamePlayManager::OnTimerGameOver);
  GEvent_Data_EndGame::RegisterListener(this, &GamePlayManager::OnEndGame);
  GEvent_SingleBeeLaunchAnim::RegisterListener(this, &GamePlayManager::OnSingleBee);
}

// Mirrors RegisterListeners entry by entry; a listener added there needs its counterpart here, or
// the event would keep calling this object after it stopped listening.
void GamePlayManager::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_UI_PreviewWordChanged::UnregisterListener(this, &GamePlayManager::OnPreviewWordChanged);
  GEvent_Game_TimerGameOver::UnregisterListener(this, &GamePlayManager::OnTimerGameOver);
  GEvent_Data_EndGame::UnregisterListener(this, &GamePlayManager::OnEndGame);
  GEvent_SingleBeeLaunchAnim::UnregisterListener(this, &GamePlayManager::OnSingleBee);
}

void GamePlayManager::ListFields(engine::FieldList& list) {
  list("gridManager", gridManager);
  list("StartBeAnimPositionTransform", StartBeAnimPositionTransform);
}

// The verdict event goes out before the session judges the word, so the preview reflects the state
// before WordSelected can change it. Start and drag states stop after the preview.
void GamePlayManager::OnPreviewWordChanged(const GEvent_UI_PreviewWordChanged& event) {
  Fire_OnPreviewWordChanged_WithCorrect(event);
  if (event.State != MarkingWordState::End) return;
  if (const auto session = currentSession()) session->WordSelected(event.PreviewWord);
}

void GamePlayManager::Fire_OnPreviewWordChanged_WithCorrect(
    const GEvent_UI_PreviewWordChanged& event) {
  const auto session = currentSession();
  const auto listed = session ? session->IsThisWordCorrect(event.PreviewWord) : nullptr;
  // The release judges hidden words only where the recipe has them; the preview agrees.
  const bool hiddenActive =
      session && session->puzzle && session->puzzle->PuzzleParameters.HiddenActive();
  // A listed word takes precedence over a hidden one. hiddenActive is true only with a session, so
  // the dereference after it cannot meet null.
  const bool hidden = !listed && hiddenActive && session->IsThisWordHidden(event.PreviewWord);
  GEvent_Game_PreviewWordChanged_WithCorrect preview;
  preview.State = event.State;
  if (hidden) {
    preview.PreviewWord = event.PreviewWord;
    preview.isHidden = true;
    preview.isCorrect = true;
  } else {
    // For a listed match the session's own word replaces the selection, so listeners get the
    // list's entry rather than the cells as dragged.
    preview.PreviewWord = listed ? *listed : event.PreviewWord;
    preview.isCorrect = listed != nullptr;
  }
  preview.Description = "Preview Changed To: " + preview.PreviewWord.value + " and is " +
                        (preview.isCorrect ? "" : " NOT ") + " correct";
  preview.FireEvent();
}

void GamePlayManager::OnEndGame(const GEvent_Data_EndGame&) {
  EndDrags();
  if (auto* controller = GC()) controller->LevelFinished();
}

void GamePlayManager::OnTimerGameOver(const GEvent_Game_TimerGameOver&) {
  EndDrags();
  auto* controller = GC();
  // In multiplayer a time-over ends the level at once, with no pop-up and no look at the session.
  if (GameFlow_Template::gameType() == GameType::Multiplayer) {
    if (controller) controller->LevelFinished();
    return;
  }
  const auto session = currentSession();
  // The pop-up is for a level that is really being lost: a won level, a session still marked new
  // or an inactive timer ends the handling here.
  if (!session || session->PlayerWon() || session->NewSession || !TimerManager::TimerIsActive) {
    return;
  }
  // Clearing first keeps one subscription per answer when time runs out again after a continue;
  // otherwise a single press could run its handler twice.
  UnsubscribeLoseAnswers();
  LosePopUp::OnPopUp_Restart.Add(this, &GamePlayManager::Game_Lose_Restart);
  LosePopUp::OnPopUp_Continue.Add(this, &GamePlayManager::Game_Lose_Continue);
  if (auto* sounds = SoundSystem::i()) sounds->PlayClipAlias("time_over");
  // Game_Lose_Continue switches the blocker off again.
  if (controller && controller->PlayerBlocker) controller->PlayerBlocker->SetActive(true);
  PopUp_Template::ShowAdvancedPopUp("LosePopUp");
}

void GamePlayManager::Game_Lose_Continue() {
  auto* controller = GC();
  if (!controller) controller = engine::World::Find<GameController>();
  if (controller && controller->PlayerBlocker) controller->PlayerBlocker->SetActive(false);
  UnsubscribeLoseAnswers();
  auto session = currentSession();
  if (!session) {
    if (const auto flow = GameFlow_Template::i()) session = flow->CurrentSession;
  }
  // Set before the event fires, so its listeners already find the session marked as continued.
  if (session) session->PlayerContinuedAfterLose = true;
  Controller::GEvent_Game_Lose_PlayerContinues event;
  event.Description = "GMP: Player Choosed to Continue";
  event.FireEvent();
}

// LevelFinished chooses what follows the level and Post_LevelFinished runs it, so the order
// matters.
void GamePlayManager::Game_Lose_Restart() {
  UnsubscribeLoseAnswers();
  if (auto* controller = GC()) {
    controller->LevelFinished();
    controller->Post_LevelFinished();
  }
}

// Either answer drops both subscriptions. The first time-over also calls this with nothing
// subscribed yet.
void GamePlayManager::UnsubscribeLoseAnswers() {
  LosePopUp::OnPopUp_Restart.Remove(this, &GamePlayManager::Game_Lose_Restart);
  LosePopUp::OnPopUp_Continue.Remove(this, &GamePlayManager::Game_Lose_Continue);
}

// Copies the event because FlyBee may wait past this call, when the reference could be dangling.
void GamePlayManager::OnSingleBee(const GEvent_SingleBeeLaunchAnim& event) {
  GEvent_SingleBeeLaunchAnim bee;
  bee.position = event.position;
  bee.finished = event.finished;
  bee.almostFinished = event.almostFinished;
  bee.oneBeeActivated = event.oneBeeActivated;
  bee.beeIndex = event.beeIndex;
  Start(FlyBee(std::move(bee)));
}

engine::Task GamePlayManager::FlyBee(GEvent_SingleBeeLaunchAnim bee) {
  // Staggers the bees by index: bee 0 leaves at once, bee 4 after 0.15 * 4 = 0.6 seconds. The
  // letter is looked up only after the wait, so it is the one on the board at launch.
  if (bee.beeIndex > 0) co_await engine::Seconds(0.15f * static_cast<float>(bee.beeIndex));
  Letter* letter = gridManager ? gridManager->GiveMeLetterAt(bee.position) : nullptr;
  const engine::Handle<ParticlePool> pool = ParticleManager::GetPool(ParticleManager::BEES);
  // A letter can only come from gridManager, so past this check gridManager is set for the target
  // position below.
  if (!pool || !letter) {
    // Without the flying images the bee lands at once, on time.
    if (bee.oneBeeActivated) bee.oneBeeActivated();
    if (bee.almostFinished) bee.almostFinished();
    if (bee.finished) bee.finished(bee.position);
    co_return;
  }
  // The bee is as large, for its letter, as the board's letters are.
  BeeParticleSize::BeeScale = letter->Owner().transform.scale.x;
  const engine::Vec2 from = StartBeAnimPositionTransform
                                ? StartBeAnimPositionTransform->transform.WorldPosition()
                                : Owner().transform.WorldPosition();
  const engine::Vec2 to = gridManager->CellWorldPosition(bee.position);
  // The pool tells of the first image with true and of the last with false; with one image both
  // are the same bee, which is told once.
  auto almost = [callback = bee.almostFinished](bool first) {
    if (first && callback) callback();
  };
  auto landed = [callback = bee.finished, cell = bee.position](bool first) {
    if (first && callback) callback(cell);
  };
  pool->AnimateParticles(from, to, 1, "", std::move(almost), std::move(landed),
                         ParticlesSoundMode::Auto, 0.9f);
  // Called right after launch, without waiting for the landing; the pool reports that through the
  // two callbacks above.
  if (bee.oneBeeActivated) bee.oneBeeActivated();
}

void GameBee_Disabler::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  if (BeePanel) BeePanel->SetActive(GameController::BeesSupported());
}

void GameBee_Disabler::ListFields(engine::FieldList& list) { list("BeePanel", BeePanel); }

}  // namespace game
