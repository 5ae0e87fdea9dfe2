#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/Image.h"
#include "engine/layout/LineGroup.h"
#include "engine/text/Text.h"
#include "gameplay/PowerUps/IHintButton_HasAnimation.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "ui/Buttons/TButton.h"

namespace game {

struct GEvent_Game_TimerStateChanged;
struct GEvent_Game_HintLaunched;
struct GEvent_Game_UpdateHints;
struct GEvent_ChestPopUp_Closed;

/// Shows one letter of a word not found yet. It spends a "Hint" charge when the player has one,
/// and otherwise pays the hint price of GAME_PLAY, at half price while a discount lasts; a player
/// who can pay neither is offered free coins.
class RandomHintButton : public GC_Satellite, public IHintButton_HasAnimation, public IisHint {
 public:
  engine::Handle<engine::Text> myCostText;
  /// Beside a price.
  engine::Handle<engine::Image> CurrencyIMG;
  engine::Handle<TButton> myButton;
  engine::Handle<engine::HorizontalGroup> MoneyHLG;

  /// The button's action.
  void RandomHint();
  int GetInventory() const;
  /// The price of a letter in the currency of GAME_PLAY.
  static int GetCost();
  void UpdateText();
  void LaunchHintEvent();

  bool CanAnimate() override;
  void Animate() override {}

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void doHint();
  void OnTimerState(const GEvent_Game_TimerStateChanged& event);
  void OnHintLaunched(const GEvent_Game_HintLaunched&) { UpdateText(); }
  void OnUpdateHints(const GEvent_Game_UpdateHints&) { UpdateText(); }
  void OnChestClosed(const GEvent_ChestPopUp_Closed&) { UpdateText(); }
  engine::Animator* ButtonAnimator() const;
};

}  // namespace game
