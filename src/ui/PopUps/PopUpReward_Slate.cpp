/*
 * Fills a reward tile while it is invisible and reveals it later, and drives the shine that sweeps
 * over its picture. Initialize must come first: it keeps a copy of the reward, from which
 * ActivateSlate picks the amount to show. The sweep is an endless task held in ShineCor, started
 * by Initialize and stopped when the component is disabled.
 */
#include "ui/PopUps/PopUpReward_Slate.h"

#include <algorithm>

#include "core/Trace.h"
#include "engine/graphics/Shine.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

engine::Shine* ShineOf(const ShineAnimation& shine) {
  return shine.ShineImage ? shine.ShineImage->Owner().Get<engine::Shine>() : nullptr;
}

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void SetShineAt(const ShineAnimation& shine, float t) {
  engine::Shine* effect = ShineOf(shine);
  if (!effect) return;
  effect->location = Lerp(shine.MinShine, shine.MaxShine, t);
  if (shine.AnimWith) effect->width = Lerp(shine.MinWidth, shine.MaxWidth, t);
}

void ResetShine(const ShineAnimation& shine) {
  if (engine::Shine* effect = ShineOf(shine)) effect->location = shine.MinShine;
}

// The record is taken by value, so the task does not lean on the caller's copy, and later changes
// to that copy do not reach a running sweep.
engine::Task ShineSweeps(ShineAnimation shine, float delay) {
  for (;;) {
    float counter = 0;
    // This wait gives up a frame in each sweep even when Duration is 0 and the inner loop does not
    // wait.
    co_await engine::NextFrame();
    while (counter < 1) {
      // With Duration 0.5 and frames of 0.125 s the counter goes 0.25, 0.5, 0.75, 1; a Duration of
      // 0 or less reaches the end in one step. Lerp clamps an overshoot.
      counter += shine.Duration > 0 ? engine::Time::Delta() / shine.Duration : 1;
      SetShineAt(shine, counter);
      if (counter < 1) co_await engine::NextFrame();
    }
    co_await engine::Seconds(delay);
  }
}

// A discount shows a fixed text whatever the amount; otherwise 50 with HasPlus gives "+50".
void PopUpReward_Slate::ShowAmount(int amount) {
  const std::string text = myData_.Currency_Key == RewardData::DISCOUNT_CURR_KEY
                               ? "50%"
                               : (myData_.HasPlus ? "+" : "") + std::to_string(amount);
  if (myAmountText) myAmountText->text = text;
  if (myMoneyAmountText) myMoneyAmountText->text = text;
}

void PopUpReward_Slate::Initialize(const RewardData& data) {
  if (myCG) myCG->alpha = 0;
  if (NormalReward) NormalReward->SetActive(false);
  if (MoneyReward) MoneyReward->SetActive(false);
  myData_ = data;

  const ThemeManager::Theme theme = ThemeManager::GetTheme();
  const auto sprite = theme ? theme->GetSprite(data.Sprite_Key, ThemeSourceEnum::PopUps) : nullptr;
  if (!sprite) {
    Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + data.Sprite_Key);
    Owner().SetActive(false);
    return;
  }
  // Reached only with a sprite, hence with a theme, so the lambda can use the theme unchecked.
  const auto color = [&](const char* key) { return theme->GetColor(key, ThemeSourceEnum::PopUps); };
  if (outline) outline->color = color("PopUpRewardAmountColor_outline");

  for (const auto& image : {myRewardImage, myRewardImage_Shine}) {
    if (image) image->sprite = sprite;
  }
  if (myAmountText) myAmountText->color = color("PopUpRewardAmountColor");
  ShowAmount(data.Amount);
  if (myRewardImage) myRewardImage->color = engine::Color::White();

  const bool shines = data.HasShineAnim;
  if (myRewardImage) myRewardImage->Owner().SetActive(!shines);
  if (myRewardImage_Shine) myRewardImage_Shine->Owner().SetActive(shines);
  // A second Initialize leaves a running sweep alone, and a tile that is inactive in the hierarchy
  // starts none.
  if (shines && !ShineCor.Running() && Owner().IsActiveInHierarchy())
    ShineCor = Start(ShineSweeps(ShineAnim, ShineDelay));

  if (amountBackImage) amountBackImage->Owner().SetActive(data.Amount > 0);
}

void PopUpReward_Slate::ActivateSlate(bool VideoAd_watched) {
  if (NormalReward) NormalReward->SetActive(true);
  if (myCG) myCG->alpha = 1;
  ShowAmount(VideoAd_watched ? myData_.VideoRewarded_Amount : myData_.Amount);
}

engine::Task PopUpReward_Slate::_WaitFor(float seconds, std::function<void()> callback) {
  co_await engine::Seconds(seconds);
  if (callback) callback();
}

void PopUpReward_Slate::OnDisabled() { ShineCor.Stop(); }

void PopUpReward_Slate::ListFields(engine::FieldList& list) {
  list("myRewardImage", myRewardImage);
  list("myRewardImage_Shine", myRewardImage_Shine);
  list("amountBackImage", amountBackImage);
  list("myAmountText", myAmountText);
  list("myMoneyAmountText", myMoneyAmountText);
  list("ShineAnim", ShineAnim);
  list("myCG", myCG);
  list("ShineDelay", ShineDelay);
  list("NormalReward", NormalReward);
  list("MoneyReward", MoneyReward);
  list("outline", outline);
}

}  // namespace game
