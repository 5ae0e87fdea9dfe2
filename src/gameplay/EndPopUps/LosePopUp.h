#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/tasks/Task.h"
#include "progression/Rewards/RewardPanel.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// The full-panel pop-up "LosePopUp" of a timed level whose time ran out: watch a video and play
/// on without a limit, or give the level up.
class LosePopUp : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel_Instant> UIAnimator;
  /// The offer: the video continues the level, the normal button gives it up.
  engine::Handle<RewardPanel> myRewardPanel;
  engine::Handle<engine::Animator> Reward_NormalAnimator;
  engine::Handle<engine::Animator> Reward_VideoAnimator;

  /// What declining does, and what continuing does; the opener subscribes both.
  static inline engine::Signal<> OnPopUp_Restart;
  static inline engine::Signal<> OnPopUp_Continue;

  /// Close without the exit animation.
  bool instant = true;

  void InitializePopUp() override;
  void ClosePopUp() override;

  /// The answer of the rewarded-video offer: watched to the end, or declined.
  void RewardListener(int amount, bool wasRewarded);
  void ContinueLevel();
  void RestartLevel();
  /// The video button: the panel asks for the video, or, while there is no video to show at all,
  /// the player is told so.
  void WatchVideo();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  engine::Task RaiseButtons();
  void Closed();

  /// The answer that closing gives.
  engine::Signal<> OnPopUpClose;
  bool closing_ = false;
};

}  // namespace game
