/*
 * Drives a group of gradients from one task that moves a fraction k round the range 0 to 1, once
 * in OnCicleTime seconds. In each frame k is written as the offset, the angle or both, and a wrap
 * of k swaps the colours. The getters read the first usable gradient and the setters write to all
 * that still exist, so the group moves as one.
 */
#include "ui/Effects/UIGradient_Anim.h"

#include <algorithm>

#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

IUI_GrandientAnimable_HasColors* ColorsOf(const engine::Handle<IUI_GrandientAnimable>& gradient) {
  // Casts across from one interface to the other; null when the gradient does not have colours.
  return gradient ? dynamic_cast<IUI_GrandientAnimable_HasColors*>(gradient.Get()) : nullptr;
}

}  // namespace

void UIGradient_Anim::OnEnabled() {
  if (myGrads.empty()) {
    for (IUI_GrandientAnimable* gradient : Owner().GetAll<IUI_GrandientAnimable>()) {
      // The handle takes the interface together with its component, so whatever implements the
      // interface here must also be a Component.
      myGrads.emplace_back(*gradient, *dynamic_cast<engine::Component*>(gradient));
    }
  }
  if (myImages.empty()) {
    for (engine::Graphic* graphic : Owner().GetAll<engine::Graphic>())
      myImages.emplace_back(graphic);
  }
  if (StartOnEnable) Play();
}

void UIGradient_Anim::OnDisabled() { Stop(); }

void UIGradient_Anim::Play() {
  // A second call while the task runs leaves it alone, so two tasks never move the same gradients.
  if (!Animation.Running()) Animation = Start(Animate());
}

void UIGradient_Anim::Stop() {
  Animation.Stop();
  Animation = {};
}

engine::Task UIGradient_Anim::Animate() {
  // Starts from the offset in place, so Play after Stop goes on from there. This holds also when
  // only the angle is animated.
  float k = offset();
  co_await engine::NextFrame();
  while (true) {
    const float step = OnCicleTime > 0 ? engine::Time::Delta() / OnCicleTime : 0;
    if (!ReverseAnim) {
      k += step;
      if (k > 1) {
        // Keeps the remainder: 1.004 goes on at 0.004, so the cycle does not drift.
        k -= 1;
        SwitchColors();
      }
    } else {
      k -= step;
      if (k < 0) {
        k += 1;
        SwitchColors();
      }
    }
    if (Animate_Offset) offset(k);
    if (Animate_Angle) angle(k);
    SetImagesDirty();
    co_await engine::NextFrame();
  }
}

float UIGradient_Anim::offset() const {
  const auto first = std::ranges::find_if(myGrads, [](const auto& each) { return bool(each); });
  return first == myGrads.end() ? 0 : (*first)->m_offset();
}

void UIGradient_Anim::offset(float value) {
  for (const auto& gradient : myGrads) {
    if (gradient) gradient->m_offset(std::clamp(value, 0.0f, 1.0f));
  }
}

float UIGradient_Anim::angle() const {
  const auto first = std::ranges::find_if(myGrads, [](const auto& each) { return bool(each); });
  // Maps -180 to 180 degrees onto 0 to 1, so 0 degrees reads as 0.5; the setter turns 0.75 into 90
  // degrees.
  return first == myGrads.end() ? 0 : ((*first)->m_angle() + 180) / 360;
}

void UIGradient_Anim::angle(float value) {
  for (const auto& gradient : myGrads) {
    if (gradient) gradient->m_angle(std::clamp(value * 360 - 180, -180.0f, 180.0f));
  }
}

// The pointers are plain ones, good only for use at once, while the gradients exist.
std::vector<IUI_GrandientAnimable_HasColors*> UIGradient_Anim::Colored() const {
  std::vector<IUI_GrandientAnimable_HasColors*> colored;
  for (const auto& gradient : myGrads) {
    if (auto* const colors = ColorsOf(gradient)) colored.push_back(colors);
  }
  return colored;
}

engine::Color UIGradient_Anim::color1() const {
  const auto colored = Colored();
  return colored.empty() ? engine::Color::White() : colored.front()->m_color1();
}

void UIGradient_Anim::color1(engine::Color value) {
  for (auto* colors : Colored()) colors->m_color1(value);
}

engine::Color UIGradient_Anim::color2() const {
  const auto colored = Colored();
  return colored.empty() ? engine::Color::White() : colored.front()->m_color2();
}

void UIGradient_Anim::color2(engine::Color value) {
  for (auto* colors : Colored()) colors->m_color2(value);
}

void UIGradient_Anim::SwitchColors() {
  // A turning angle needs no swap, as -180 and 180 degrees are the same direction.
  if (!Animate_Offset) return;
  // In UIGradient, offset 1 looks the same as offset 0 with the colours exchanged, so the swap
  // hides the jump of k. Both colours are read before either is written, and all gradients receive
  // those of the first coloured one.
  const engine::Color first = color1();
  const engine::Color second = color2();
  color1(second);
  color2(first);
}

void UIGradient_Anim::SetImagesDirty() {
  std::erase_if(myImages, [](const auto& graphic) { return !graphic; });
}

void UIGradient_Anim::ListFields(engine::FieldList& list) {
  list("myGrads", myGrads);
  list("myImages", myImages);
  list("StartOnEnable", StartOnEnable);
  list("Animate_Offset", Animate_Offset);
  list("Animate_Angle", Animate_Angle);
  list("ReverseAnim", ReverseAnim);
  list("OnCicleTime", OnCicleTime);
}

}  // namespace game
