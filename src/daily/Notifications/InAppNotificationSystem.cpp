/*
 * Keeps the in-game notice card's object alive from scene to scene and gives its canvas a camera,
 * while the action table makes the end of the card's animation callable by name.
 */
#include "daily/Notifications/InAppNotificationSystem.h"

#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/objects/References.h"

namespace game {

void InAppNotificationSystem::Initialize(engine::Handle<engine::Camera> camera) {
  // Done even without a canvas; only the camera needs one.
  Owner().KeepAcrossScenes();
  if (myCanvas) myCanvas->camera = std::move(camera);
}

void InAppNotificationSystem::ANIMATOR_ANIMATION_FINISHED() {
  if (const auto time = TimeSystem::i()) time->WaitFor(0.5f);
}

void InAppNotificationSystem::ListFields(engine::FieldList& list) {
  list("myAnimator", myAnimator);
  list("myUI", myUI);
  list("myCanvas", myCanvas);
  list("DebugText", DebugText);
}

void InAppNotificationSystem::ListActions(engine::ActionTable& table) {
  table("ANIMATOR_ANIMATION_FINISHED", this, &InAppNotificationSystem::ANIMATOR_ANIMATION_FINISHED);
}

}  // namespace game
