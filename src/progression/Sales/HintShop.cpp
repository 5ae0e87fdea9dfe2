/*
 * Drives two widgets of the game scene from the profile: a tag that follows the start and end of
 * the timed sale, and a counter of discounted hints that is redrawn after a hint is launched. Both
 * read the profile afresh on each event and keep no copy, so an event only tells them when to
 * look. Initialize sets the first state, since the listeners hear only later changes. The shop
 * also plays a nudge, a burst and a shine on request, the shine as a task spread over frames.
 */
#include "progression/Sales/HintShop.h"

#include <algorithm>
#include <array>

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "engine/base/Random.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Shine.h"
#include "engine/objects/Actions.h"
#include "engine/objects/References.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"

namespace game {

void HintShop::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  Check();
}

// A missing flow or profile counts as no sale and hides the tag. One method serves both sale
// events because the sale has changed its state before it fires either.
void HintShop::Check() {
  const auto flow = GameFlow_Template::i();
  if (DTO_GO) DTO_GO->SetActive(flow && flow->Profile && flow->Profile->Sale.isOnSale());
}

void HintShop::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_IAPS_SaleStarted::RegisterListener(this, &HintShop::saleStarted_Listener);
  GEvent_IAPS_SaleIsOver::RegisterListener(this, &HintShop::saleOver_Listener);
}

void HintShop::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_IAPS_SaleStarted::UnregisterListener(this, &HintShop::saleStarted_Listener);
  GEvent_IAPS_SaleIsOver::UnregisterListener(this, &HintShop::saleOver_Listener);
}

void HintShop::Animate() {
  static constexpr std::array<const char*, 4> kStates{"Anim1", "Anim2", "Anim3", "Anim4"};
  const char* state = kStates[engine::Random::Shared().Next(static_cast<int>(kStates.size()))];
  if (myAnim) myAnim->Play(state);
}

void HintShop::PLAY_SHINE() {
  // Drops a sweep still under way, so that two tasks do not write the same shine by turns.
  StopAllTasks();
  if (Owner().IsActiveInHierarchy()) (void)Start(_shineAnim(shineAnim, {}));
}

void HintShop::FIRE_PARTICLES() {
  if (myParticles && myParticles->Owner().IsActiveInHierarchy()) myParticles->Play("Play");
}

// `anim` is taken by value, so the task keeps its own copy across the waits.
engine::Task HintShop::_shineAnim(ShineAnimation anim, std::function<void()> callback) {
  if (!anim.ShineImage) {
    if (callback) callback();
    co_return;
  }
  float t = 0;
  co_await engine::NextFrame();
  while (true) {
    // Progress as a share of Duration: at 0.5 seconds, a frame of 0.1 adds 0.2. A Duration of zero
    // or less jumps straight to 1, which avoids the division and ends the sweep on its first pass.
    t += anim.Duration > 0 ? engine::Time::Delta() / anim.Duration : 1.0f;
    // Tested on each pass because the image may go or be disabled between frames; time runs on, so
    // the callback still comes.
    if (anim.ShineImage && anim.ShineImage->IsEnabled()) {
      if (engine::Shine* shine = anim.ShineImage->Owner().Get<engine::Shine>()) {
        // The last frame can overshoot, say to 1.1; the clamp lands it exactly on MaxShine.
        const float at = std::clamp(t, 0.0f, 1.0f);
        shine->location = anim.MinShine + (anim.MaxShine - anim.MinShine) * at;
        if (anim.AnimWith) shine->width = anim.MinWidth + (anim.MaxWidth - anim.MinWidth) * at;
      }
    }
    // Tested after the write, so that the end position is set before the task finishes.
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
  if (callback) callback();
}

void HintShop::ListFields(engine::FieldList& list) {
  list("myAnim", myAnim);
  list("myParticles", myParticles);
  list("shineAnim", shineAnim);
  list("DTO_GO", DTO_GO);
}

void HintShop::ListActions(engine::ActionTable& table) {
  table("PLAY_SHINE", this, &HintShop::PLAY_SHINE);
  table("FIRE_PARTICLES", this, &HintShop::FIRE_PARTICLES);
}

void HintDiscountDisplay::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  UpdatePanel();
}

void HintDiscountDisplay::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_Game_HintLaunched::RegisterListener(this, &HintDiscountDisplay::OnHintLaunched);
}

void HintDiscountDisplay::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_Game_HintLaunched::UnregisterListener(this, &HintDiscountDisplay::OnHintLaunched);
}

void HintDiscountDisplay::UpdatePanel() {
  const auto flow = GameFlow_Template::i();
  // Without a profile the count is 0, which hides the panel below.
  const int left = flow && flow->Profile ? flow->Profile->HintDiscountRemaining : 0;
  if (text) text->text = "x" + std::to_string(left);
  if (Panel) Panel->SetActive(left > 0);
}

void HintDiscountDisplay::ListFields(engine::FieldList& list) {
  list("Panel", Panel);
  list("text", text);
}

}  // namespace game
