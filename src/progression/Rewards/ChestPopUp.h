#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/text/Text.h"
#include "progression/Rewards/ChestPopUpEvents.h"
#include "progression/Rewards/RewardData.h"
#include "progression/Rewards/RewardPanel.h"
#include "screens/Widgets/ShineAnimation.h"
#include "ui/Buttons/TButton.h"
#include "ui/PopUps/AdvancedPopUp.h"
#include "ui/PopUps/PopUpReward_Slate.h"

namespace game {

/// The full-panel pop-up "ChestPopUp" through which rewards are handed out: a chest opens and
/// shows up to five rewards, or one reward with the offer of more for a rewarded ad. Whoever grants
/// something writes the request with SetChest_Normal or SetChest_Rewarded; the chest fires
/// GEvent_ChestPopUp_Closed when it has closed.
class ChestPopUp : public AdvancedPopUp {
 public:
  static constexpr auto CHEST_ADV_POPUP = "ChestPopUp";
  static constexpr auto REWARD_TITLE_DAILY_GIFT = "<DAILYGIFT>";
  static constexpr auto REWARD_IMAGE_KEY_NORMAL = "Normal_Chest";

  // The request, one chest at a time.
  static inline std::optional<std::vector<RewardData>> RewardsData;
  static inline std::optional<RewardData> SingleRewardData_Rewarded;
  static inline std::string RewardTitle_Key;
  static inline std::string ChestImage_Key;
  static inline bool HasRewarded = false;
  static inline bool rewardWatched = false;
  static inline bool FullScreen = false;
  static inline std::string RewardAnalyticsType;
  static inline bool Instant = false;
  static inline bool InterstitialCheck = false;
  static inline bool GiveCurrency = false;
  static inline bool HandleAndroidBack = false;

  /// With GiveCurrencyToPlayer the rewards are given at once, before anything is shown.
  static void SetChest_Normal(std::vector<RewardData> data, std::string Title_Key,
                              std::string Image_Key, bool fullScreen, bool instant,
                              bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                              bool handleAndroidBack);
  /// The title "<THANKYOU>" and the chest "Normal_Chest".
  static void SetChest_Normal(std::vector<RewardData> data, bool fullScreen, bool instant,
                              bool LaunchPopUp, bool GiveCurrencyToPlayer, bool interstitialCheck,
                              bool handleAndroidBack);
  /// Grants nothing yet: the reward panel's answer does, with GiveCurrencyToPlayer.
  static void SetChest_Rewarded(RewardData data, std::string Title_Key, std::string Image_Key,
                                bool fullScreen, bool LaunchPopUp, bool GiveCurrencyToPlayer,
                                bool interstitialCheck, std::string rewardAnalyiticType,
                                bool handleAndroidBack);

  /// Runs `go` now, or once the chest that is open has closed: what comes after a chest, such as
  /// the one of a reminder opened at the start, does not cover it.
  static void WhenNoneIsOpen(std::function<void()> go);

  /// How long the opened chest stays before it closes.
  float WaitAfterOpened = 4;
  engine::Handle<RewardPanel> myRewardPanel;
  engine::Handle<TButton> _reclaimButton;
  engine::Handle<engine::Text> _title;
  /// Its bools "Open", "Instant", "Rewarded" and "Claim" are set here; its clips call the
  /// ANIMATOR_ operations below.
  engine::Handle<engine::Animator> MainAnimator;
  ShineAnimation TopShineAnim;
  /// Over the closed chest, and over the open one; both show the chest's picture.
  ShineAnimation ChestShineAnim;
  ShineAnimation ButtonShineAnim;
  ShineAnimation FinalChestShineAnim;
  /// The tiles of one to five rewards, and of two when one of them is coins.
  std::vector<engine::Handle<PopUpReward_Slate>> Q1_Slates;
  std::vector<engine::Handle<PopUpReward_Slate>> Q2_Slates;
  std::vector<engine::Handle<PopUpReward_Slate>> Q3_Slates;
  std::vector<engine::Handle<PopUpReward_Slate>> Q4_Slates;
  std::vector<engine::Handle<PopUpReward_Slate>> Q5_Slates;
  std::vector<engine::Handle<PopUpReward_Slate>> Q2v_Slates;

  virtual bool Clickable() const { return _Clickable; }
  virtual void Clickable(bool value) { _Clickable = value; }

  void InitializePopUp() override;
  void ClosePopUp() override;
  /// A tap on the chest.
  void OpenChest();

  void ANIMATOR_SETCLICKABLE() { Clickable(true); }
  void ANIMATOR_PlayTopShine() { PlayShine(TopShineAnim); }
  void ANIMATOR_PlayChestShine() { PlayShine(ChestShineAnim); }
  void ANIMATOR_PlayButtonShine() { PlayShine(ButtonShineAnim); }
  void Animator_ShowFinalChestAnimation();
  void ANIMATOR_ShowRewards();
  void ANIMATOR_PlaySound();
  void ANIMATOR_Rewards_Opened();
  void ANIMATOR_CLOSEPOPUP() { ClosePopUp(); }

  /// The sweeps now running.
  const std::vector<const ShineAnimation*>& shinePlaying() const { return shinePlaying_; }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// Answers whether the chest has closed meanwhile.
  bool LayOutRewards();
  bool LayOutRewarded();
  void RewardPanelAnswer(int amount, bool wasRewarded);
  void SetBool(std::string_view name, bool value);
  void ShowChest(const ShineAnimation& shine, bool shown);
  void PlayShine(const ShineAnimation& shine, std::function<void()> followUp = {});
  engine::Task Sweep(const ShineAnimation* shine, std::function<void()> followUp);
  engine::Task CloseLater();
  void FinishClosing();

  bool _Clickable = false;
  engine::Signal<bool> OnShowRewards;
  std::vector<const ShineAnimation*> shinePlaying_;
  bool closing_ = false;
};

}  // namespace game
