#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/objects/Actions.h"

namespace game {

/// Brings a panel in and out through its animator's bool "active". The clips report their ends by
/// calling Animator_FireIn_Half half-way through the entrance, Animator_FireInEnds at its end and
/// Animator_FireOutEnds at the end of the exit.
class Template_Animation_UIPanel : public engine::Component {
 public:
  float AnimatorSpeed = 1;
  /// Lasting listeners, told at every end.
  engine::ActionList<> OnAnimationInEnds;
  engine::ActionList<> OnAnimationOutEnds;
  engine::ActionList<> OnAnimationEnds;

  /// The one that was given, or else the first on this object or below. Without any it logs an
  /// error and is empty.
  engine::Handle<engine::Animator> myAnimator();

  /// Each callback is called once, when that animation ends, unless the panel is disabled first.
  /// Callbacks of an entrance that has not ended yet are called along with this one's. On an
  /// animator that is not active yet, "active" is set once it is.
  virtual void StartEnterAnimation(std::function<void()> callback = {},
                                   std::function<void()> half = {});
  /// Also forgets an entrance that still waits for its animator to be active.
  virtual void StartExitAnimation(std::function<void()> callback = {});

  /// Sets a bool of the animator, if it has one of that name.
  void SetBool(std::string_view name, bool value);

  bool InTransition() const { return InEnterTransition() || InExitTransition(); }
  bool InEnterTransition() const { return !CallbackIn.Empty(); }
  bool InExitTransition() const { return !CallbackOut.Empty(); }

  virtual float animspeed();
  virtual void animspeed(float speed);

  /// A callback that these call may start the next animation: it is kept for that one's end.
  virtual void Animator_FireInEnds();
  virtual void Animator_FireOutEnds();
  virtual void Animator_FireEnds();
  virtual void Animator_FireIn_Half();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  /// Runs the step at once if the animator is active in the hierarchy, else as soon as it is.
  /// Only the latest step waits; None forgets it.
  void WhenAnimatorActive(std::function<void()> step);
  /// Runs the callback once this frame has been drawn.
  void AtEndOfFrame(std::function<void()> callback);

  /// One-shot callbacks of the current entrance or exit.
  engine::Signal<> CallbackIn;
  engine::Signal<> CallbackOut;
  engine::Signal<> CallbackIn_Half;

 private:
  /// Only an animator that is a live component can be set on.
  static bool Active(const engine::Animator& animator) {
    return animator.Owner().IsActiveInHierarchy();
  }
  void StartWaiting();
  engine::Task WaitForAnimator();
  engine::Task AfterDrawing(std::function<void()> callback);

  engine::Handle<engine::Animator> _anim;
  std::function<void()> pending_;
  engine::TaskHandle waiting_;
};

/// A panel that can also appear and disappear at once, through the animator's bool "instant".
class Template_Animation_UIPanel_Instant : public Template_Animation_UIPanel {
 public:
  void StartEnterAnimation(std::function<void()> callback = {},
                           std::function<void()> half = {}) override;
  void StartExitAnimation(std::function<void()> callback = {}) override;
  float animspeed() override { return Template_Animation_UIPanel::animspeed(); }
  void animspeed(float speed) override { Template_Animation_UIPanel::animspeed(speed); }

  /// The callback is called once the frame in which the panel stands shown has been drawn.
  void StartEnterAnimation_Instant(std::function<void()> callback = {});
  void StartExitAnimation_Instant(std::function<void()> callback = {});
};

/// Clears the animator's bool "abort" whenever a state whose clip calls it begins: give the clip
/// the event [0, "OnStateEnter"].
class TemapleAnimationBehaviour : public engine::Component {
 public:
  void OnStateEnter();

  void ListActions(engine::ActionTable& table) override;
};

}  // namespace game
