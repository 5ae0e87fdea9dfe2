/*
 * Blends the background's colour to finalColor on the button's press signal and back to
 * initialColor on its release signal. The subscription lasts from enabling to disabling, and both
 * signals go through one tint task, so a new blend replaces the one in progress.
 */
#include "gameplay/PowerUps/ButtonsAnimator.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {

void ButtonsAnimator::ListFields(engine::FieldList& list) {
  list("BackImage", BackImage);
  list("time", time);
  list("disabledSound", disabledSound);
  list("_myTButtonInstance", _myTButtonInstance);
  list("finalColor", finalColor);
  list("initialColor", initialColor);
}

TButton_Extended* ButtonsAnimator::ButtonInstance() {
  if (!_myTButtonInstance) {
    if (auto* button = Owner().Get<TButton_Extended>()) _myTButtonInstance = *button;
  }
  return _myTButtonInstance.Get();
}

void ButtonsAnimator::OnEnabled() {
  // A second enable without a disable in between would otherwise subscribe twice.
  Unsubscribe();
  TButton_Extended* button = ButtonInstance();
  if (!button) return;
  button->OnAnimDown.Add(this, &ButtonsAnimator::AnimDown_Listener);
  button->OnAnimUp.Add(this, &ButtonsAnimator::AnimUp_Listener);
  button->OnClick_Disabled.Add(this, &ButtonsAnimator::ClickDisabled_Listener);
  subscribed_ = *button;
}

void ButtonsAnimator::OnDisabled() { Unsubscribe(); }

void ButtonsAnimator::Unsubscribe() {
  // Removes from the button that was subscribed to, even if _myTButtonInstance now points to
  // another one.
  TButton_Extended* button = subscribed_.Get();
  subscribed_ = {};
  if (!button) return;
  button->OnAnimDown.Remove(this, &ButtonsAnimator::AnimDown_Listener);
  button->OnAnimUp.Remove(this, &ButtonsAnimator::AnimUp_Listener);
  button->OnClick_Disabled.Remove(this, &ButtonsAnimator::ClickDisabled_Listener);
}

void ButtonsAnimator::AnimDown_Listener() { TintTo(finalColor); }
void ButtonsAnimator::AnimUp_Listener() { TintTo(initialColor); }

void ButtonsAnimator::ClickDisabled_Listener() {
  if (disabledSound.empty()) return;
  if (auto* sounds = SoundSystem::i()) sounds->PlayClipAlias(disabledSound);
}

void ButtonsAnimator::TintTo(engine::Color target) {
  // Two blends at once would both write the image's colour. The new one starts from the colour
  // reached so far, so a quick release does not jump.
  tint_.Stop();
  if (!Owner().IsActiveInHierarchy()) return;
  tint_ = Start(Tint(target));
}

engine::Task ButtonsAnimator::Tint(engine::Color target) {
  if (!BackImage) co_return;
  const engine::Color from = BackImage->color;
  float elapsed = 0;
  while (true) {
    if (!BackImage) co_return;
    // Tested before the division, so a time of 0 sets the target at once. With 0.25 seconds and
    // frames of 0.1, k goes 0.4, 0.8, 1, and the next pass sets the exact target.
    if (elapsed >= time) {
      BackImage->color = target;
      co_return;
    }
    elapsed += engine::Time::Delta();
    const float k = std::clamp(elapsed / time, 0.0f, 1.0f);
    BackImage->color = from * (1 - k) + target * k;
    co_await engine::NextFrame();
  }
}

}  // namespace game
