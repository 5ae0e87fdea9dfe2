#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Actions.h"

namespace engine {
class Animator;
}

namespace game {

/// The kinds of pointer notification that a button answers.
enum class clickType { Click, Down, Up };

/// The button of every screen: on press, release and click it can play an animator state and a
/// sound, and fire events at once and once the animation has run. While it is not interactable the
/// same notifications play its "disabled" state and sound and fire the disabled callbacks instead.
///
/// Its waits count real time, so a button goes on working while the game's time stands still.
class TButton : public engine::Component, public engine::PressHandler {
 public:
  using Events = std::optional<engine::ActionList<>>;
  using DataEvents = std::optional<engine::ActionList<const engine::PointerEvent&>>;
  /// Element 0 is the colour while not interactable, element 1 while interactable.
  using ColorPair = std::array<engine::Color, 2>;

  /// Per kind: a fixed wait before the delayed events, plus this many times the animation.
  float waitTime_click = 0;
  float waitTime_anim_click = 1;
  /// Takes a notification of the kind while the previous one is still pending.
  bool allow_dobleClick_click = false;
  float waitTime_down = 0;
  float waitTime_anim_down = 1;
  bool allow_dobleClick_down = false;
  float waitTime_up = 0;
  float waitTime_anim_up = 1;
  bool allow_dobleClick_up = false;

  engine::Handle<engine::Animator> myAnimator;
  std::string animation_state_name = "pulse";
  bool Animate_OnClick = false;
  bool Animate_OnDown = true;
  bool Animate_OnUp = false;
  float animator_speed = 4;
  bool Animate_Disabled = false;
  std::string animation_state_name_disabled = "shake";
  float animator_speed_disabled = 2;

  std::string sound_alias = "click";
  bool Sound_OnClick = false;
  bool Sound_OnDown = true;
  bool Sound_OnUp = false;
  float sound_delay = 0;
  bool sound_disabled = false;
  std::string sound_alias_disabled = "noclick";
  float sound_delay_disabled = 0;

  /// Taken from this object when unset. Its look changes only with use_Advanced.
  engine::Handle<engine::Image> myImage;
  bool use_Advanced = false;
  engine::Color color_Enabled = engine::Color::White();
  engine::Color color_disabled = engine::Color::White();
  /// An unset sprite leaves the image's own.
  std::shared_ptr<engine::Sprite> Sprite_enabled;
  std::shared_ptr<engine::Sprite> Sprite_disabled;

  /// Absent until content or code gives them. A kind whose two delayed lists are both absent has
  /// no delayed events: it is pending only while its animation plays.
  Events OnClick_Event_zero;
  DataEvents OnClick_Event_zero_data;
  Events OnClick_Event;
  DataEvents OnClick_Event_data;
  Events OnPointerDown_Event_zero;
  DataEvents OnPointerDown_Event_zero_data;
  Events OnPointerDown_Event;
  DataEvents OnPointerDown_Event_data;
  Events OnPointerUp_Event_zero;
  DataEvents OnPointerUp_Event_zero_data;
  Events OnPointerUp_Event;
  DataEvents OnPointerUp_Event_data;

  /// Fired, with no repeat guard, on each notification that comes while not interactable.
  engine::Signal<> OnClickDisabled;
  engine::Signal<> OnDownDisabled;
  engine::Signal<> OnUpDisabled;
  /// Told whenever the look is applied: 1 while interactable, else 0, and the two colours.
  engine::Signal<int, const ColorPair&> OnImageColorChanged;

  /// Per kind: a notification of that kind is pending.
  bool launched_Click = false;
  bool launched_Down = false;
  bool launched_Up = false;
  /// Set while the button is disabled: whatever it was waiting for is dropped.
  bool destroying = false;

  bool Interactable() const { return _Interactable; }
  void Interactable(bool value);
  bool Active() const { return _Interactable; }
  void Active(bool value) { Interactable(value); }

  // Each adds a listener to one list, which becomes present if it was absent; the removals do
  // nothing to an absent list.

  template <class Owner, class Method>
  void OnClick_zero(Owner* owner, Method method) {
    Subscribe(OnClick_Event_zero, owner, method);
  }
  template <class Owner, class Method>
  void OnClick_zero_data(Owner* owner, Method method) {
    Subscribe(OnClick_Event_zero_data, owner, method);
  }
  template <class Owner, class Method>
  void OnClick(Owner* owner, Method method) {
    Subscribe(OnClick_Event, owner, method);
  }
  template <class Owner, class Method>
  void OnClick_data(Owner* owner, Method method) {
    Subscribe(OnClick_Event_data, owner, method);
  }
  template <class Owner, class Method>
  void OnClickDown_zero(Owner* owner, Method method) {
    Subscribe(OnPointerDown_Event_zero, owner, method);
  }
  template <class Owner, class Method>
  void OnPointerDown_zero_data(Owner* owner, Method method) {
    Subscribe(OnPointerDown_Event_zero_data, owner, method);
  }
  template <class Owner, class Method>
  void OnClickDown(Owner* owner, Method method) {
    Subscribe(OnPointerDown_Event, owner, method);
  }
  template <class Owner, class Method>
  void OnPointerDown_data(Owner* owner, Method method) {
    Subscribe(OnPointerDown_Event_data, owner, method);
  }
  template <class Owner, class Method>
  void OnClickUp_zero(Owner* owner, Method method) {
    Subscribe(OnPointerUp_Event_zero, owner, method);
  }
  template <class Owner, class Method>
  void OnClickUp_zero_data(Owner* owner, Method method) {
    Subscribe(OnPointerUp_Event_zero_data, owner, method);
  }
  template <class Owner, class Method>
  void OnClickUp(Owner* owner, Method method) {
    Subscribe(OnPointerUp_Event, owner, method);
  }
  template <class Owner, class Method>
  void OnClickUp_data(Owner* owner, Method method) {
    Subscribe(OnPointerUp_Event_data, owner, method);
  }

  template <class List, class Method>
  static void Unsubscribe(List& list, const engine::Tracked* owner, Method method) {
    if (list) list->Remove(owner, method);
  }

  void OnPointerClick(const engine::PointerEvent& event) override {
    Notify(clickType::Click, event);
  }
  void OnPointerDown(const engine::PointerEvent& event) override { Notify(clickType::Down, event); }
  void OnPointerUp(const engine::PointerEvent& event) override { Notify(clickType::Up, event); }
  bool IsInteractable() const override { return _Interactable; }

  /// False for a value outside the three kinds.
  bool GetLaunched(clickType kind) const;
  bool GetAllowedDoubleClick(clickType kind) const;
  void modifyLaunched(clickType kind, bool value);

  void LaunchAnimator(clickType kind, const engine::PointerEvent& event, bool noDelayedEvents);
  void LaunchSound(clickType kind);
  void LaunchSound_disabled(clickType kind);
  void LaunchAnimator_disabled(clickType kind);
  void LaunchWaited_Events(clickType kind, const engine::PointerEvent& event);
  /// The length of the clip that the animator has just begun, at speed 1; 0 without an animator.
  float GetAnimatorNextClipTime() const;
  void ChangeImageProperties();

  /// Runs the callback after that many seconds of real time, unless the button is disabled first.
  engine::Task _waitfor(float seconds, std::function<void()> callback);

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  /// Where the button's sounds go: the sound system's channels, when there is one, else nowhere.
  virtual void PlayClipAlias(const std::string& alias);

 private:
  struct Settings {
    bool animates = true;
    float wait = 0;
    float animationWaits = 1;
    bool sounds = true;
  };
  struct KindLists {
    const Events* plain = nullptr;
    const DataEvents* withData = nullptr;
  };
  Settings SettingsOf(clickType kind) const;
  KindLists ListsOf(clickType kind, bool delayed) const;
  static void Emit(KindLists lists, const engine::PointerEvent& event);
  bool HasDelayedEvents(clickType kind) const;
  /// Puts the animator's speed back, unless the state played at that speed anyway.
  void RestoreSpeed(float previous, float used);
  void Notify(clickType kind, const engine::PointerEvent& event);
  void PlaySound(const std::string& alias, float delay);

  template <class List, class Owner, class Method>
  static void Subscribe(List& list, Owner* owner, Method method) {
    if (!list) list.emplace();
    list->Add(owner, method);
  }

  bool _Interactable = true;
};

/// The length of the clip that the first busy layer of an animator reports, in seconds at speed 1.
/// A layer reports its current clip, or else the one it is going to.
struct AnimatorLayerClips {
  std::optional<float> current;
  std::optional<float> next;
};
float NextClipTime(std::span<const AnimatorLayerClips> layers);

}  // namespace game
