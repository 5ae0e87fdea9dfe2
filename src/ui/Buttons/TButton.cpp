/*
 * Turns pointer notifications into animation, sound and events. Notify is the entry: it drops
 * other pointer buttons, sends a non-interactable button to the disabled effects, refuses a kind
 * that is still pending, and otherwise starts the animation, the sound and the immediate events in
 * that order. Delayed events come from a _waitfor task started by LaunchAnimator. Notify reads the
 * launched flags, and those tasks clear them when their waits end.
 */
#include "ui/Buttons/TButton.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/objects/References.h"
#include "engine/tasks/Waits.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

/// Speeds that differ by less than this are one speed.
constexpr float kSpeedTolerance = 1e-5f;

/// The seconds that a clip of this length lasts at a speed. A speed of 0 or less would hold the
/// clip for ever; nothing waits for it then.
float AtSpeed(float length, float speed) { return speed > 0 ? length / speed : 0; }

/// What the current state plays. A state without a clip holds an empty one, which takes no time.
std::optional<float> ClipOf(const engine::Animator& animator) {
  const float length = animator.ClipLength();
  // An empty clip counts as absent, so NextClipTime falls through to its default of 1 second
  // instead of returning 0.
  return length > 0 ? std::optional(length) : std::nullopt;
}

}  // namespace

// Within a layer the current clip wins: current 0.5 with next 0.2 gives 0.5. Later layers count
// only when the first has neither, and with no clip at all the answer is 1.
float NextClipTime(std::span<const AnimatorLayerClips> layers) {
  const auto clipOf = [](const AnimatorLayerClips& layer) {
    return layer.current ? layer.current : layer.next;
  };
  if (layers.empty()) return 1;
  if (const auto first = clipOf(layers.front())) return *first;
  for (const AnimatorLayerClips& layer : layers.subspan(1)) {
    if (const auto clip = clipOf(layer)) return *clip;
  }
  return 1;
}

void TButton::Interactable(bool value) {
  _Interactable = value;
  ChangeImageProperties();
}

bool TButton::GetLaunched(clickType kind) const {
  switch (kind) {
    case clickType::Click:
      return launched_Click;
    case clickType::Down:
      return launched_Down;
    case clickType::Up:
      return launched_Up;
  }
  return false;
}

bool TButton::GetAllowedDoubleClick(clickType kind) const {
  switch (kind) {
    case clickType::Click:
      return allow_dobleClick_click;
    case clickType::Down:
      return allow_dobleClick_down;
    case clickType::Up:
      return allow_dobleClick_up;
  }
  return false;
}

void TButton::modifyLaunched(clickType kind, bool value) {
  switch (kind) {
    case clickType::Click:
      launched_Click = value;
      break;
    case clickType::Down:
      launched_Down = value;
      break;
    case clickType::Up:
      launched_Up = value;
      break;
  }
}

TButton::Settings TButton::SettingsOf(clickType kind) const {
  switch (kind) {
    case clickType::Click:
      return {Animate_OnClick, waitTime_click, waitTime_anim_click, Sound_OnClick};
    case clickType::Down:
      return {Animate_OnDown, waitTime_down, waitTime_anim_down, Sound_OnDown};
    case clickType::Up:
      return {Animate_OnUp, waitTime_up, waitTime_anim_up, Sound_OnUp};
  }
  return {};
}

// Returns pointers to the member lists, not copies, so listeners added during a wait are there
// when LaunchWaited_Events looks. A value outside the kinds gives null pointers, which Emit and
// HasDelayedEvents test for.
TButton::KindLists TButton::ListsOf(clickType kind, bool delayed) const {
  switch (kind) {
    case clickType::Click:
      return delayed ? KindLists{&OnClick_Event, &OnClick_Event_data}
                     : KindLists{&OnClick_Event_zero, &OnClick_Event_zero_data};
    case clickType::Down:
      return delayed ? KindLists{&OnPointerDown_Event, &OnPointerDown_Event_data}
                     : KindLists{&OnPointerDown_Event_zero, &OnPointerDown_Event_zero_data};
    case clickType::Up:
      return delayed ? KindLists{&OnPointerUp_Event, &OnPointerUp_Event_data}
                     : KindLists{&OnPointerUp_Event_zero, &OnPointerUp_Event_zero_data};
  }
  return {};
}

void TButton::Emit(KindLists lists, const engine::PointerEvent& event) {
  if (lists.plain && *lists.plain) (*lists.plain)->Emit();
  if (lists.withData && *lists.withData) (*lists.withData)->Emit(event);
}

bool TButton::HasDelayedEvents(clickType kind) const {
  const KindLists lists = ListsOf(kind, /*delayed=*/true);
  // Presence counts, not listeners: a list emptied through Unsubscribe still exists, so the kind
  // keeps its delayed wait.
  return lists.plain && (*lists.plain || *lists.withData);
}

void TButton::RestoreSpeed(float previous, float used) {
  // The comparison matters when two plays overlap at animator_speed 4 over a speed of 1: the first
  // stores 1, the second stores 4. When the first wait ends it puts 1 back, and the second,
  // finding 4 equal to 4, leaves that 1 alone.
  if (std::abs(previous - used) > kSpeedTolerance && myAnimator) myAnimator->speed = previous;
}

void TButton::Notify(clickType kind, const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Primary) return;
  if (!_Interactable) {
    LaunchSound_disabled(kind);
    LaunchAnimator_disabled(kind);
    switch (kind) {
      case clickType::Click:
        OnClickDisabled.Emit();
        break;
      case clickType::Down:
        OnDownDisabled.Emit();
        break;
      case clickType::Up:
        OnUpDisabled.Emit();
        break;
    }
    return;
  }
  // With no delayed events and no animator to play, LaunchAnimator sets no flag, so such a kind is
  // not held back here.
  if (!GetAllowedDoubleClick(kind) && GetLaunched(kind)) return;
  // Comes before the immediate events, so a listener that disables the button also cancels the
  // waits just started, through OnDisabled.
  LaunchAnimator(kind, event, !HasDelayedEvents(kind));
  LaunchSound(kind);
  Emit(ListsOf(kind, /*delayed=*/false), event);
}

void TButton::LaunchAnimator(clickType kind, const engine::PointerEvent& event,
                             bool noDelayedEvents) {
  const Settings settings = SettingsOf(kind);
  if (!Owner().IsActiveInHierarchy()) return;

  const bool plays = settings.animates && !animation_state_name.empty();
  engine::Animator* const animator = plays ? myAnimator.Get() : nullptr;
  float previousSpeed = 1;
  if (animator) {
    previousSpeed = animator->speed;
    animator->speed = animator_speed;
    animator->Play(animation_state_name);
  }
  // Read after Play so that it measures the state just begun. A clip of 0.5 seconds at speed 4
  // lasts 0.125; without an animator the duration is 0.
  const float duration = plays ? AtSpeed(GetAnimatorNextClipTime(), animator_speed) : 0;

  if (animator) {
    // Without delayed events this wait owns the pending flag; with them it only restores the
    // speed, and the second wait below owns the flag.
    if (noDelayedEvents) modifyLaunched(kind, true);
    Start(_waitfor(duration, [this, kind, noDelayedEvents, previousSpeed] {
      if (noDelayedEvents) modifyLaunched(kind, false);
      RestoreSpeed(previousSpeed, animator_speed);
    }));
  }
  if (noDelayedEvents) return;

  modifyLaunched(kind, true);
  // With a fixed wait of 0.2, a factor of 1 and a duration of 0.125, the events come after 0.325
  // seconds. A factor of 0 leaves the animation out of the wait.
  const float wait = settings.wait + settings.animationWaits * duration;
  // The event is copied because the caller's reference may be gone when the wait ends. The flag is
  // cleared after the listeners have run, so one that causes the same kind again meets it still
  // set.
  Start(_waitfor(wait, [this, kind, event] {
    LaunchWaited_Events(kind, event);
    modifyLaunched(kind, false);
  }));
}

void TButton::LaunchWaited_Events(clickType kind, const engine::PointerEvent& event) {
  Emit(ListsOf(kind, /*delayed=*/true), event);
}

void TButton::LaunchSound(clickType kind) {
  if (SettingsOf(kind).sounds) PlaySound(sound_alias, sound_delay);
}

void TButton::LaunchSound_disabled(clickType kind) {
  if (sound_disabled && SettingsOf(kind).sounds) {
    PlaySound(sound_alias_disabled, sound_delay_disabled);
  }
}

// The waiting task keeps a reference to alias, so callers must pass a string that lives as long as
// the button, as the two alias members do. A delay shorter than the frame's real time plays at
// once, even on an inactive object.
void TButton::PlaySound(const std::string& alias, float delay) {
  if (alias.empty()) return;
  if (delay < engine::Time::RealDelta()) return PlayClipAlias(alias);
  if (!Owner().IsActiveInHierarchy()) return;
  // The alias is read when the wait ends, so a change meanwhile is heard.
  Start(_waitfor(delay, [this, &alias] {
    if (!alias.empty()) PlayClipAlias(alias);
  }));
}

void TButton::PlayClipAlias(const std::string& alias) {
  if (SoundSystem* const sound = SoundSystem::i()) sound->PlayClipAlias(alias, false, 0, 0, {});
}

void TButton::LaunchAnimator_disabled(clickType kind) {
  // No pending flag is read or set here, so each notification that passes this test starts the
  // state and a new speed wait.
  if (!Animate_Disabled || !SettingsOf(kind).animates || !Owner().IsActiveInHierarchy()) return;
  engine::Animator* const animator = myAnimator.Get();
  if (!animator) return;
  const float previousSpeed = animator->speed;
  animator->speed = animator_speed_disabled;
  animator->Play(animation_state_name_disabled);
  const float duration = AtSpeed(GetAnimatorNextClipTime(), animator_speed_disabled);
  Start(_waitfor(duration,
                 [this, previousSpeed] { RestoreSpeed(previousSpeed, animator_speed_disabled); }));
}

float TButton::GetAnimatorNextClipTime() const {
  const engine::Animator* const animator = myAnimator.Get();
  if (!animator) return 0;
  // The engine's animators have one layer, and a state that begins is current at once.
  const AnimatorLayerClips layer{ClipOf(*animator), std::nullopt};
  return NextClipTime(std::span(&layer, 1));
}

void TButton::ChangeImageProperties() {
  if (myImage && use_Advanced) {
    const auto& sprite = _Interactable ? Sprite_enabled : Sprite_disabled;
    if (sprite) myImage->sprite = sprite;
    myImage->color = _Interactable ? color_Enabled : color_disabled;
  }
  // Sent even without an image or use_Advanced, so listeners can follow the state on their own.
  // The number indexes the pair: 1 picks color_Enabled.
  if (!OnImageColorChanged.Empty()) {
    OnImageColorChanged.Emit(_Interactable ? 1 : 0, ColorPair{color_disabled, color_Enabled});
  }
}

engine::Task TButton::_waitfor(float seconds, std::function<void()> callback) {
  co_await engine::RealSeconds(seconds);
  if (callback && !destroying) callback();
}

void TButton::OnEnabled() {
  if (!myImage) myImage = Owner().Get<engine::Image>();
  ChangeImageProperties();
  destroying = false;
}

void TButton::OnDisabled() {
  destroying = true;
  StopAllTasks();
  // StopAllTasks drops the waits that would have cleared these flags; left set, they would make
  // Notify refuse that kind after the button is enabled again.
  launched_Click = launched_Down = launched_Up = false;
}

// Covers the settings and the event lists; the pending flags, destroying and the signals are
// run-time state and are not listed.
void TButton::ListFields(engine::FieldList& list) {
  list("waitTime_click", waitTime_click);
  list("waitTime_anim_click", waitTime_anim_click);
  list("allow_dobleClick_click", allow_dobleClick_click);
  list("waitTime_down", waitTime_down);
  list("waitTime_anim_down", waitTime_anim_down);
  list("allow_dobleClick_down", allow_dobleClick_down);
  list("waitTime_up", waitTime_up);
  list("waitTime_anim_up", waitTime_anim_up);
  list("allow_dobleClick_up", allow_dobleClick_up);
  list("myAnimator", myAnimator);
  list("animation_state_name", animation_state_name);
  list("Animate_OnClick", Animate_OnClick);
  list("Animate_OnDown", Animate_OnDown);
  list("Animate_OnUp", Animate_OnUp);
  list("animator_speed", animator_speed);
  list("Animate_Disabled", Animate_Disabled);
  list("animation_state_name_disabled", animation_state_name_disabled);
  list("animator_speed_disabled", animator_speed_disabled);
  list("sound_alias", sound_alias);
  list("Sound_OnClick", Sound_OnClick);
  list("Sound_OnDown", Sound_OnDown);
  list("Sound_OnUp", Sound_OnUp);
  list("sound_delay", sound_delay);
  list("sound_disabled", sound_disabled);
  list("sound_alias_disabled", sound_alias_disabled);
  list("sound_delay_disabled", sound_delay_disabled);
  list("_Interactable", _Interactable);
  list("myImage", myImage);
  list("use_Advanced", use_Advanced);
  list("color_Enabled", color_Enabled);
  list("color_disabled", color_disabled);
  list("Sprite_enabled", Sprite_enabled);
  list("Sprite_disabled", Sprite_disabled);
  list("OnClick_Event_zero", OnClick_Event_zero);
  list("OnClick_Event_zero_data", OnClick_Event_zero_data);
  list("OnClick_Event", OnClick_Event);
  list("OnClick_Event_data", OnClick_Event_data);
  list("OnPointerDown_Event_zero", OnPointerDown_Event_zero);
  list("OnPointerDown_Event_zero_data", OnPointerDown_Event_zero_data);
  list("OnPointerDown_Event", OnPointerDown_Event);
  list("OnPointerDown_Event_data", OnPointerDown_Event_data);
  list("OnPointerUp_Event_zero", OnPointerUp_Event_zero);
  list("OnPointerUp_Event_zero_data", OnPointerUp_Event_zero_data);
  list("OnPointerUp_Event", OnPointerUp_Event);
  list("OnPointerUp_Event_data", OnPointerUp_Event_data);
}

}  // namespace game
