/*
 * Covers the board while play stands still and uncovers it again. ActivePauseUI raises the
 * blockers at once and starts ShowCover, which waits for the end of the frame, has
 * MakeBlurredPicture fill text2d and text2d_p if there is a game camera, and then shows the cover.
 * The handle covering_ keeps that run, so a new call or DeactivePauseUI can stop it half way.
 * Apart from this, timer starts set isStart, which the play button passes on in its event.
 */
#include "screens/Pause/PausePanel.h"

#include <exception>
#include <string>

#include "core/Trace.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Texture.h"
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

// The listeners live only between OnEnabled and OnDisabled, so each one registered here needs its
// match there.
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
  // Cleared after the event has carried it, so a second press with no timer start in between sends
  // false.
  isStart = false;
}

void PausePanel::ActivePauseUI(float delayUI, bool NoUI) {
  for (const auto& blocker : PauseBlockerObj) SetActive(blocker, true);
  if (BlurImage) BlurImage->Owner().SetActive(false);
  SetActive(PauseImage, false);
  SetActive(PauseObjects, false);
  // An earlier run still waiting would show the objects hidden just above at its own time.
  covering_.Stop();
  covering_ = Start(ShowCover(delayUI, NoUI));
}

engine::Task PausePanel::ShowCover(float delayUI, bool NoUI) {
  // The cover goes up once the frame in which play stopped has been drawn.
  co_await engine::EndOfFrame();
  if (MainCamera) {
    auto picture = MakeBlurredPicture();
    co_await picture;
  }
  // With a delay the panel stays hidden until it has passed; zero goes straight on without
  // waiting.
  if (delayUI != 0) {
    SetActive(PauseObj, false);
    co_await engine::Seconds(delayUI);
  }
  if (GameController::GameStartedFirstTime) SetActive(Grid, false);
  SetActive(PauseObj, true);
  if (BlurImage) BlurImage->Owner().SetActive(false);
  // Without a picture the raw image keeps the texture it has, and the cover is shown all the same.
  if (text2d_p && PauseImage) {
    if (auto* cover = PauseImage->Get<engine::RawImage>()) cover->texture = text2d_p;
  }
  SetActive(PauseImage, true);
  if (!NoUI) SetActive(PauseObjects, true);
}

// The order matters: the board is pictured before the rig appears, and BlurCam is pictured only
// after the rig has been up through the next frame's end, so that there is something drawn to
// take. Without BlurCam the sharp picture becomes the cover.
engine::Task PausePanel::MakeBlurredPicture() {
  const auto showRig = [this](bool shown) {
    if (BlurCam) BlurCam->Owner().SetActive(shown);
    SetActive(BlurMakingGO, shown);
  };
  text2d = TakePicture(*MainCamera);
  SetActive(PauseObj, false);
  showRig(true);
  if (BlurImage) {
    BlurImage->texture = text2d;
    BlurImage->Owner().SetActive(true);
  }
  SetActive(PauseImage, false);
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  text2d_p = BlurCam ? TakePicture(*BlurCam) : text2d;
  showRig(false);
}

std::shared_ptr<const engine::Texture> PausePanel::TakePicture(engine::Camera& camera) {
  // A failure ends here as null, so the waiting tasks go on and the cover still comes up.
  try {
    return std::make_shared<engine::Texture>(camera.TakePicture(kPictureSize, kPictureSize));
  } catch (const std::exception& failure) {
    Trace::LogWarning(std::string("PauseScreenshot Failed: ") + failure.what());
    return nullptr;
  }
}

void PausePanel::DeactivePauseUI() {
  // Stopped first, or a run still waiting could put the cover back after it was taken down.
  covering_.Stop();
  for (const auto& blocker : PauseBlockerObj) SetActive(blocker, false);
  text2d_p = nullptr;
  text2d = nullptr;
  SetActive(PauseObj, false);
  SetActive(Grid, true);
}

void PausePanel::ListFields(engine::FieldList& list) {
  list("PauseObj", PauseObj);
  list("PauseBlockerObj", PauseBlockerObj);
  list("Grid", Grid);
  list("MainCamera", MainCamera);
  list("BlurCam", BlurCam);
  list("BlurMakingGO", BlurMakingGO);
  list("BlurImage", BlurImage);
  list("PauseImage", PauseImage);
  list("PauseObjects", PauseObjects);
}

void PausePanel::ListActions(engine::ActionTable& table) {
  table("PlayButtonClicked", this, &PausePanel::PlayButtonClicked);
}

}  // namespace game
