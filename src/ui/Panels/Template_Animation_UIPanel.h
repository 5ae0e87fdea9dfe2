#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/objects/Actions.h"

namespace game {

/// Brings a panel in and out through its animator's bool "active". The clips report their ends.
class Template_Animation_UIPanel : public engine::Component {
 public:
  float AnimatorSpeed = 1;

  /// The one that was given, or else the first on this object or below. Without any it logs an
  /// error and is empty.
  engine::Handle<engine::Animator> myAnimator();

  /// Each callback is called once, when that animation ends, unless the panel is disabled first.
  void StartEnterAnimation(std::function<void()> callback = {}, std::function<void()> half = {});
  void StartExitAnimation(std::function<void()> callback = {});

  void Animator_FireInEnds() { callbackIn_.EmitOnce(); }
  void Animator_FireOutEnds() { callbackOut_.EmitOnce(); }
  void Animator_FireIn_Half() { callbackHalf_.EmitOnce(); }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void OnDisabled() override;

  void Animate(bool active);

  engine::Handle<engine::Animator> anim_;
  engine::Signal<> callbackIn_;
  engine::Signal<> callbackOut_;
  engine::Signal<> callbackHalf_;
};

}  // namespace game
