#pragma once

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// "Loading" with dots that come one by one, faded in once and out again each time it is shown.
/// Times are in seconds of the game's clock.
class ZelkorSplashLoadingTextAnim final : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> myCG;
  float fadeInDelay = 2;
  float fadeInTime = 1;
  float stayTime = 2;
  float fadeOutTime = 1;
  float dotAnimWaitTime = 0.25f;
  engine::Handle<engine::Text> Dot1;
  engine::Handle<engine::Text> Dot2;
  engine::Handle<engine::Text> Dot3;

  void ListFields(engine::FieldList& list) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override { StopAllTasks(); }

  engine::Task AnimateDots();
  engine::Task Fade();
  void SetAlpha(float alpha);
};

}  // namespace game
