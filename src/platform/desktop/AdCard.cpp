/*
 * Runs a copied template as a takeover. Begin makes the screen, and Advance moves the countdown,
 * the fade and the layout on. Tap and Back set closing_ once the countdown has run out; Over
 * reports it, and End then takes the screen down and calls the closed hook.
 */
#include "platform/desktop/AdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Placing.h"
#include "engine/input/PointerTargets.h"
#include "engine/layout/Layout.h"
#include "engine/scenes/Template.h"
#include "engine/text/Text.h"

namespace platform {
namespace {

constexpr double kFadeIn = 0.2;

}  // namespace

AdCard::AdCard(std::string title, double countdown, Hooks hooks)
    : title_(std::move(title)), countdown_(std::max(countdown, 0.0)), hooks_(std::move(hooks)) {}

void AdCard::Begin() {
  const auto original = engine::Resources::Require<engine::Template>("ads/Placeholder");
  engine::Object& copy = original->Root().Copy();
  copy.name = "Ad";
  copy.KeepAcrossScenes();
  screen_ = copy;
  SetText("Card/Title", title_);
  // A step of no time sets the texts, the close button and the layout, so the screen is ready
  // before the shown hook runs.
  Advance(0);
  if (hooks_.shown) hooks_.shown();
}

void AdCard::SetText(const char* path, std::string text) {
  if (engine::Object* object = screen_->Find(path)) {
    if (auto* label = object->Get<engine::Text>()) label->text = std::move(text);
  }
}

void AdCard::Advance(double seconds) {
  elapsed_ += seconds;
  const bool counting = countdown_ > 0;
  if (engine::Object* countdown = screen_->Find("Card/Countdown")) countdown->SetActive(counting);
  if (counting) {
    // Rounded up, so 2.3 s left reads as 3, and 0 comes just when the reward is earned. The inner
    // min keeps a late frame from taking it below zero.
    const int left = static_cast<int>(std::ceil(countdown_ - std::min(elapsed_, countdown_)));
    SetText("Card/Countdown", left > 0 ? "Reward in " + std::to_string(left) + " s"
                                       : "Reward earned: close to collect it");
  }
  if (engine::Object* close = screen_->Find("Close")) close->SetActive(Closable());
  if (auto* group = screen_->Get<engine::CanvasGroup>()) {
    // Full after kFadeIn: 0.05 s in, alpha is 0.25.
    group->alpha = static_cast<float>(std::min(elapsed_ / kFadeIn, 1.0));
  }
  // No frame of the game lays it out, so it does so itself, for whatever size the window has.
  for (auto* canvas : screen_->GetAllInChildren<engine::Canvas>()) canvas->FitToScreen();
  engine::Layout::Update(*screen_);
}

void AdCard::Tap(engine::Vec2 point) {
  if (!screen_ || !Closable()) return;
  for (const auto& button : engine::ReachableButtons(engine::PlaceGraphics(*screen_))) {
    if (button.object->name == "Close" && button.rect.Contains(point)) closing_ = true;
  }
}

void AdCard::Back() {
  if (screen_ && Closable()) closing_ = true;
}

void AdCard::End() {
  if (screen_) {
    screen_->SetActive(false);
    screen_->Destroy();
  }
  // Without a countdown Closable is true from the start, so the first test keeps such a card from
  // reporting a reward.
  if (hooks_.closed) hooks_.closed(countdown_ > 0 && Closable());
}

}  // namespace platform
