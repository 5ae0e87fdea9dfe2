#pragma once

#include <functional>
#include <vector>

#include "daily/DailyGift/DailyGiftRecords.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/text/TextEffects.h"
#include "screens/Widgets/ShineAnimation.h"
#include "ui/Buttons/TButton.h"

namespace game {

class DailyGiftSlate;

/// One reward of a day: its picture and amount, coloured by the theme, maybe with a sweeping
/// shine.
class DailyReward_Slate : public engine::Component {
 public:
  engine::Handle<engine::Image> myRewardImage;
  engine::Handle<engine::Image> myRewardImage_Shine;
  engine::Handle<engine::Image> amountBackImage;
  engine::Handle<engine::Text> myAmountText;
  ShineAnimation ShineAnim;
  engine::Handle<engine::CanvasGroup> myCG;
  engine::Handle<engine::TextOutline> outline;
  /// Seconds between two sweeps.
  float ShineDelay = 2;

  /// Fills the tile and shows it; none, or a reward without a picture in the theme, hides it.
  void Initialize(const RewardData* reward);
  /// Shows the amount that applies.
  void ActivateSlate(bool VideoAd_watched);

  const RewardData& myData() const { return myData_; }
  bool ShineRunning() const { return shineCor_.Running(); }

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override { shineCor_.Stop(); }

 private:
  RewardData myData_;
  engine::TaskHandle shineCor_;
};

/// The text of an amount: a "Booster" counts minutes, shown as hours and minutes.
std::string DailyRewardAmountText(const RewardData& reward, int amount);

/// One day of the run, in one of three looks: past, today's, or to come.
class DailyGiftSlate : public engine::Component {
 public:
  using ClickListener = std::function<void(int, const DailyGift&, DailyGiftSlate&)>;
  /// Reports the state that the slate has taken.
  using Reporter = std::function<void(DailyGiftStateEnum, DailyGiftSlate&)>;

  std::vector<engine::Handle<engine::Text>> DayTexts;
  engine::Handle<engine::Object> CurrentGO;
  engine::Handle<engine::Object> UpcomingGO;
  engine::Handle<engine::Object> PastGO;
  std::vector<engine::Handle<TButton>> myButtons;
  engine::Handle<engine::CanvasGroup> buttonCG;
  engine::Handle<engine::Animator> myAnimator;
  float CurrentHeight = 700;
  float UpcomingHeight = 340;
  float PastHeight = 340;
  engine::Handle<DailyReward_Slate> Original_Reward;
  engine::Handle<engine::Object> Spawn_Past;
  engine::Handle<engine::Object> Spawn_Current;
  engine::Handle<engine::Object> Spawn_UpComing;
  std::vector<engine::Handle<DailyReward_Slate>> Pool_Reward;

  int myIndex = 0;
  DailyGift myGift;
  DailyGiftStateEnum myState = DailyGiftStateEnum::Locked;
  ClickListener OnClick;

  /// Takes the day's state from the manager, its look, its container and its tiles.
  void Initialize(int index, DailyGift gift, engine::Object& ContentPast,
                  engine::Object& ContentUpComing, float buttonDelay, ClickListener listener,
                  const Reporter& report);
  /// Bound to the buttons.
  void Clicked();
  /// The buttons take input only above 0.95.
  void SetAnimationAlpha(float alpha);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  DailyGiftStateEnum DecideState() const;
  void SpawnRewards();
  DailyReward_Slate& FreeTile(engine::Object& container);
  void SetButtonsInteractable(bool interactable);
  engine::Task EnableButtonsAfter(float seconds);
};

}  // namespace game
