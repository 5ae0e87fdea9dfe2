#pragma once

#include <functional>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "engine/text/TextEffects.h"
#include "progression/Rewards/RewardData.h"
#include "screens/Widgets/ShineAnimation.h"

namespace engine {
class Shine;
}

namespace game {

/// Sets a shine sweep's place and, when the record sweeps the width too, its width, at `t` of the
/// way (clamped to 0..1). Nothing without a shine image or a Shine beside it.
void SetShineAt(const ShineAnimation& shine, float t);
/// Puts the sweep back at its start.
void ResetShine(const ShineAnimation& shine);
/// Sweeps the shine across over its Duration, rests `delay` seconds, and again, until the task's
/// owner stops it.
engine::Task ShineSweeps(ShineAnimation shine, float delay);

/// One reward inside a pop-up: its picture and amount, coloured by the theme, maybe with a shine
/// that sweeps over the picture again and again. It is filled hidden, and revealed when the pop-up
/// knows whether the player doubled the reward with a video.
class PopUpReward_Slate : public engine::Component {
 public:
  engine::Handle<engine::Image> myRewardImage;
  engine::Handle<engine::Image> myRewardImage_Shine;
  engine::Handle<engine::Image> amountBackImage;
  engine::Handle<engine::Text> myAmountText;
  /// The label inside the coin artwork.
  engine::Handle<engine::Text> myMoneyAmountText;
  ShineAnimation ShineAnim;
  engine::Handle<engine::CanvasGroup> myCG;
  /// Seconds between two sweeps.
  float ShineDelay = 2;
  engine::Handle<engine::Object> NormalReward;
  engine::Handle<engine::Object> MoneyReward;
  engine::Handle<engine::TextOutline> outline;

  /// Fills the tile, hidden. A reward without a picture in the theme hides the tile.
  void Initialize(const RewardData& data);
  /// Shows the tile with the amount that applies.
  void ActivateSlate(bool VideoAd_watched);
  /// Waits the seconds in game time, then calls back. Nothing starts it.
  engine::Task _WaitFor(float seconds, std::function<void()> callback);

  const RewardData& myData() const { return myData_; }
  bool ShineRunning() const { return ShineCor.Running(); }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  void ShowAmount(int amount);

  RewardData myData_;
  engine::TaskHandle ShineCor;
};

}  // namespace game
