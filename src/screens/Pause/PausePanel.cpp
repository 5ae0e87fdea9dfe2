#include "screens/Pause/PausePanel.h"

#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Timer/TimerEvents.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void PausePanel::OnEnabled() {
  GEvent_Game_TimerStart::RegisterListener(this, &PausePanel::OnTimerStart);
  GEvent_Game_TimerStateChanged::RegisterListener(this, &PausePanel::OnTimerStateChanged);
}

void PausePanel::OnDisabled() {
  GEvent_Game_TimerStart::UnregisterListener(this, &PausePanel::OnTimerStart);
  GEvent_Game_TimerStateChanged::UnregisterListener(this, &PausePanel::OnTimerStateChanged);
}

void PausePanel::PlayButtonClicked() {
  GEvent_Game_PlayButtonOnPauseClicked event;
  event.isStart = isStart;
  event.Description = "GameUI: Player Clicked Play Button";
  event.FireEvent();
  isStart = false;
}

void PausePanel::ActivePauseUI(float delayUI, bool NoUI) {
  for (const auto& blocker : PauseBlockerObj) SetActive(blocker, true);
  SetActive(PauseImage, false);
  SetActive(PauseObjects, false);
  covering_.Stop();
  covering_ = Start(ShowCover(delayUI, NoUI));
}

engine::Task PausePanel::ShowCover(float delayUI, bool NoUI) {
  // The cover goes up once the frame in which play stopped has been drawn.
  co_await engine::EndOfFrame();
  if (delayUI != 0) {
    SetActive(PauseObj, false);
    co_await engine::Seconds(delayUI);
  }
  if (GameController::GameStartedFirstTime) SetActive(Grid, false);
  SetActive(PauseObj, true);
  SetActive(PauseImage, true);
  if (!NoUI) SetActive(PauseObjects, true);
}

void PausePanel::DeactivePauseUI() {
  covering_.Stop();
  for (const auto& blocker : PauseBlockerObj) SetActive(blocker, false);
  SetActive(PauseObj, false);
  SetActive(Grid, true);
}

void PausePanel::ListFields(engine::FieldList& list) {
  list("PauseObj", PauseObj);
  list("PauseBlockerObj", PauseBlockerObj);
  list("Grid", Grid);
  list("PauseImage", PauseImage);
  list("PauseObjects", PauseObjects);
}

void PausePanel::ListActions(engine::ActionTable& table) {
  table("PlayButtonClicked", this, &PausePanel::PlayButtonClicked);
}

}  // namespace game
