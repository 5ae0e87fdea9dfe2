#pragma once

#include <functional>

#include "core/GEvent.h"
#include "engine/animation/Animator.h"
#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/Actions.h"
#include "engine/tasks/Task.h"
#include "progression/Roulette/Roulette_Loot.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

class Roulette;
class RewardPanel;
class Template_Animation_UIPanel;
struct GEvent_ChestPopUp_Closed;

/// The prize roulette has closed.
struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {
  GEvent_PopUpRoulette_Closed() { Description = "RoulettePopUp: Clicked"; }
};

/// A prize of the roulette has been claimed, with or without an ad.
struct GEvent_Roulette_Result : GEvent<GEvent_Roulette_Result> {
  bool WatchedVideoAd = false;
  Roulette_Loot LootGotten;
};

/// The full-panel pop-up "RoulettePopUp": the wheel spins to a prize of the table for the
/// player's language and level, which is paid through the chest. Opened by the game controller
/// after a win that raised the roulette track.
class RoulettePopUp : public AdvancedPopUp {
 public:
  static constexpr auto ROULETTE_ADV_POPUP = "RoulettePopUp";

  engine::Handle<Template_Animation_UIPanel> panelAnimator;
  engine::Handle<Roulette> myRoulette;
  engine::Handle<engine::Object> SpinPanel_GO;
  engine::Handle<engine::Animator> SpinButtonAnimator;
  engine::Handle<engine::Object> RewardPanel_GO;
  engine::Handle<RewardPanel> rewardPanel;
  /// Raised when the offer of more for an ad is shown.
  engine::ActionList<> OnSpinFinished;

  /// Called at every close, and never cleared.
  static inline engine::Signal<> DoOnClose;

  /// The pop-up; empty while there is none.
  static engine::Handle<RoulettePopUp> i() { return instance_; }

  bool Clickable() const { return _Clickable; }
  virtual void Clickable(bool value) { _Clickable = value; }

  void InitializePopUp() override;
  void ClosePopUp() override;
  /// Bound to the spin button.
  void Spin();
  /// The wheel has stopped on `data`.
  void SpinResult(float result, Roulette_Loot* data, int rouletteID);
  void AfterRewardPanel(const Roulette_Loot& data, bool WasRewaded);
  /// Grants the prize and shows it in the chest; once for each opening.
  void ClaimReward(const Roulette_Loot& data, bool WasRewarded);
  /// An endless turn has stopped; nothing follows from it.
  void OnStop() {}
  /// Fades the group's alpha from `from` to `to` over `time` seconds, then calls `After`.
  virtual void fadeTo(engine::Handle<engine::CanvasGroup> myCG, float from, float to, float time,
                      std::function<void()> After);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  static inline engine::Handle<RoulettePopUp> instance_;

 private:
  engine::Task LowerSpinButton();
  engine::Task ShowPrize(Roulette_Loot data, int rouletteID);
  engine::Task UnlockPanel();
  engine::Task HideBehindTheAd();
  engine::Task CloseAfterExit();
  engine::Task Fade(engine::Handle<engine::CanvasGroup> group, float from, float to, float time,
                    std::function<void()> after);
  void ChestClosed(const GEvent_ChestPopUp_Closed& event);
  void FinishClose();

  bool _Clickable = false;
  bool claimed_ = false;
  bool closing_ = false;
};

}  // namespace game
