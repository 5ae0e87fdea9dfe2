#pragma once

#include "daily/Notifications/NotificationUI.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Canvas.h"

namespace game {

/// Holds the in-game notice card above every scene.
class InAppNotificationSystem final : public engine::Component {
 public:
  engine::Handle<engine::Animator> myAnimator;
  engine::Handle<NotificationUI> myUI;
  engine::Handle<engine::Canvas> myCanvas;
  engine::Handle<engine::Text> DebugText;

  /// Keeps the card across scene changes, drawn by that camera.
  void Initialize(engine::Handle<engine::Camera> camera);
  /// The end of the card's animation: it lingers half a second, and nothing follows.
  void ANIMATOR_ANIMATION_FINISHED();
  void Check() {}

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;
};

}  // namespace game
