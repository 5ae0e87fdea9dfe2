#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "gameplay/PowerUps/IHintButton_HasAnimation.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "ui/Buttons/TButton.h"
#include "ui/Effects/UIGradient.h"

namespace game {

class TimerManager;
struct GEvent_Game_TimerStateChanged;
struct GEvent_Game_HintLaunched;
struct GEvent_Game_UpdateHints;
namespace Controller {
struct GEvent_Game_Lose_PlayerContinues;
}

/// The +time power-up. A use spends one "Time" charge and tells the timer's displays of it, with
/// its sound and animation; the level's time itself is left as it is. Greyed for the rest of a
/// level that was continued after its time ran out, and in matches.
class PlusTimeButton : public GC_Satellite, public IHintButton_HasAnimation, public IisHint {
 public:
  engine::Handle<engine::Text> myCostText;
  engine::Handle<engine::Image> CurrencyIMG;
  engine::Handle<engine::Animator> ClockAnim;
  engine::Handle<TButton> myButton;
  engine::Handle<TimerManager> timeManager;
  engine::Handle<engine::Object> GreenButton;
  engine::Handle<engine::Object> GrayButton;
  engine::Handle<UIGradient> GrayClockFrame;
  engine::Handle<UIGradient> GrayClockArrow;
  engine::Handle<UIGradient> GrayClockArrowBlur;

  /// The button's action.
  void PlusTime();
  int GetInventory() const;
  static int GetCost() { return 0; }
  void UpdateText();
  void LaunchHintEvent();
  void SetGray(bool gray);

  bool CanAnimate() override { return false; }
  void Animate() override;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void doTimeHint();
  /// A continued level and a match give no extra time.
  bool Refused();
  void OnTimerState(const GEvent_Game_TimerStateChanged& event);
  void OnHintLaunched(const GEvent_Game_HintLaunched&) { UpdateText(); }
  void OnUpdateHints(const GEvent_Game_UpdateHints&) { UpdateText(); }
  void OnPlayerContinues(const Controller::GEvent_Game_Lose_PlayerContinues&) { SetGray(true); }
  engine::Animator* ButtonAnimator() const;
};

}  // namespace game
