/*
 * Brings a canvas's background to the picture that BackgroundCanvasManager gives, at once or by a
 * cross-fade, and lets a switcher put a reserved picture on an image. Check leads to ChangeBG, for
 * a new player only after the profile stops being new. ChangeBG then shows the picked sprite,
 * starts a fade on a second image, or queues the sprite behind the running fade. One fade runs at
 * a time, guarded by inTransition_; FinishTransition closes it before the next in the queue
 * starts.
 */
#include "ui/BackgroundCanvas/BackgroundCanvas.h"

#include "GameFlow/GEvent_GF_SceneChange.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "core/Trace.h"
#include "engine/objects/Actions.h"
#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

namespace game {
namespace {

void Show(engine::Image* image, engine::AspectFitter* fitter,
          const std::shared_ptr<engine::Sprite>& sprite) {
  // A picture with no height keeps the fitter's ratio.
  if (fitter && sprite && sprite->Size().y > 0) {
    // Width over height: a sprite of 200 by 100 gives 2.
    fitter->aspectRatio = sprite->Size().x / sprite->Size().y;
  }
  if (image) image->sprite = sprite;
}

bool IsNewPlayer() {
  const auto flow = GameFlow_Template::i();
  // A missing flow or profile counts as not new, so Check does not wait for one to appear.
  return flow && flow->Profile && flow->Profile->NewProfile;
}

}  // namespace

void BackgroundCanvas::ListFields(engine::FieldList& list) {
  list("dontDestroyOnLoad", dontDestroyOnLoad);
  list("InstantChange", InstantChange);
  list("CopiesLastSprite", CopiesLastSprite);
  list("background", background);
  list("backgroundTransition", backgroundTransition);
  list("BGARFitter", BGARFitter);
  list("BGARFitterTransition", BGARFitterTransition);
  list("canvasGroupTransition", canvasGroupTransition);
  list("transitionDuration", transitionDuration);
  list("DoFirstTransition", DoFirstTransition);
  list("firstTransitionDuration", firstTransitionDuration);
}

void BackgroundCanvas::ListActions(engine::ActionTable& table) {
  table("ChangeBG", this, &BackgroundCanvas::ChangeBG);
}

void BackgroundCanvas::OnCreated() {
  if (!dontDestroyOnLoad) return;
  Owner().KeepAcrossScenes();
  GEvent_GF_SceneChange::RegisterListener(this, &BackgroundCanvas::OnSceneChange);
}

void BackgroundCanvas::OnSceneChange(const GEvent_GF_SceneChange&) {
  // An inactive canvas looks again when it is enabled.
  if (IsLive()) Check();
}

void BackgroundCanvas::OnDisabled() {
  // Disabling the component alone leaves its tasks running; deactivating its object ends them, so
  // a cross-fade that was under way is finished here, and the next enable picks afresh.
  if (!inTransition_ || Owner().IsActiveInHierarchy()) return;
  Queue.clear();
  // The ended task can no longer do this itself. If inTransition_ stayed true, ChangeBG would go
  // on queueing sprites that no task takes out.
  FinishTransition(transitionTo);
}

void BackgroundCanvas::Check() {
  SetTransitionShown(false);
  if (!background || BackgroundCanvasManager::isInstanceNull()) return;
  if (IsNewPlayer()) {
    Start(WaitForProfile());
  } else {
    ChangeBG();
  }
}

engine::Task BackgroundCanvas::WaitForProfile() {
  co_await engine::Until([] { return !IsNewPlayer(); });
  ChangeBG();
}

// A canvas that picks for itself records the result in LastPickedSprite, even a null one. A
// copying canvas uses that record if there is one, and otherwise asks the manager without
// recording the answer.
std::shared_ptr<engine::Sprite> BackgroundCanvas::Pick() const {
  const auto manager = BackgroundCanvasManager::i();
  if (CopiesLastSprite) {
    if (LastPickedSprite) return LastPickedSprite;
    return manager ? manager->GetCurrentBackgroundSprite() : nullptr;
  }
  LastPickedSprite = manager ? manager->GetCurrentBackgroundSprite() : nullptr;
  return LastPickedSprite;
}

void BackgroundCanvas::ChangeBG() {
  auto sprite = Pick();
  if (!sprite || !background) return;
  if (InstantChange) {
    SetTransitionShown(false);
    Show(background.Get(), BGARFitter.Get(), sprite);
    return;
  }
  // Sprites are compared by pointer, not by picture.
  if (background->sprite == sprite) return;
  if (inTransition_) {
    // During a fade to B, another B is dropped, while a C waits its turn.
    if (transitionTo != sprite) Queue.push_back(std::move(sprite));
    return;
  }
  StartTransition(std::move(sprite));
}

void BackgroundCanvas::StartTransition(std::shared_ptr<engine::Sprite> sprite) {
  transitionTo = sprite;
  // Set before the task starts, so that a change which comes while the task still waits for the
  // loading screen is queued and does not start a second fade.
  inTransition_ = true;
  transitionCor = Start(Transition(std::move(sprite)));
}

engine::Task BackgroundCanvas::Transition(std::shared_ptr<engine::Sprite> sprite) {
  float duration = transitionDuration;
  // The first fade has a duration of its own and does not wait for the loading screen to go; the
  // later ones do.
  if (DoFirstTransition && !IsFirstTransitionDone) {
    duration = firstTransitionDuration;
  } else {
    co_await engine::Until([] { return !LoadingScreenManager_Template::InLoadingScreen; });
  }

  // No frame passes between showing the second image and setting its alpha to 0, so it cannot
  // flash up at an earlier alpha.
  SetTransitionShown(true);
  Show(backgroundTransition.Get(), BGARFitterTransition.Get(), sprite);
  float counter = 0;
  SetTransitionAlpha(0);
  co_await engine::NextFrame();
  for (;;) {
    // The counter is the finished share of the fade: with a duration of 0.5 and frames of 0.1 it
    // grows by 0.2 a frame. A duration of zero or less goes straight to 1 and avoids the division.
    counter = duration > 0 ? counter + engine::Time::Delta() / duration : 1;
    SetTransitionAlpha(counter);
    if (counter >= 1) break;
    co_await engine::NextFrame();
  }
  // The last step can overshoot, say to 1.1, so the alpha is set to exactly 1 and held for a frame
  // before the background takes over.
  SetTransitionAlpha(1);
  co_await engine::NextFrame();

  FinishTransition(sprite);
  // This must come after FinishTransition, which would otherwise clear the flag and the handle of
  // the new fade. The sprite that has waited longest goes first.
  if (!Queue.empty()) {
    auto next = std::move(Queue.front());
    Queue.erase(Queue.begin());
    StartTransition(std::move(next));
  }
}

// OnDisabled calls this in place of the rest of a task that was ended, so it has to restore the
// whole idle state by itself. A first fade cut short that way counts as done too.
void BackgroundCanvas::FinishTransition(const std::shared_ptr<engine::Sprite>& sprite) {
  Show(background.Get(), BGARFitter.Get(), sprite);
  SetTransitionShown(false);
  SetTransitionAlpha(0);
  transitionCor = {};
  inTransition_ = false;
  if (DoFirstTransition) IsFirstTransitionDone = true;
}

void BackgroundCanvas::SetTransitionShown(bool shown) {
  if (backgroundTransition) backgroundTransition->Owner().SetActive(shown);
}

void BackgroundCanvas::SetTransitionAlpha(float alpha) {
  if (canvasGroupTransition) canvasGroupTransition->alpha = alpha;
}

void BackgroundSwitcher::ListFields(engine::FieldList& list) {
  list("imageToChange", imageToChange);
  list("backID", backID);
}

void BackgroundSwitcher::UpdateBackground() {
  // Without an id the image is left untouched, whereas an id that yields no sprite switches it off
  // below.
  if (backID.empty()) return;
  const auto manager = BackgroundCanvasManager::i();
  auto sprite = manager ? manager->GetReservedBackground(backID) : nullptr;
  engine::Image* image = imageToChange.Get();
  if (!image) image = Owner().Get<engine::Image>();
  if (!image) {
    Trace::LogWarning("Theme: " + Owner().Path() + " has no image for its background");
    return;
  }
  // The test must stay ahead of the move, which leaves the sprite null.
  image->SetEnabled(sprite != nullptr);
  image->sprite = std::move(sprite);
}

}  // namespace game
