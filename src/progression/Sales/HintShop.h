#pragma once

#include "engine/animation/Animator.h"
#include "engine/tasks/Task.h"
#include "engine/text/Text.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/PowerUps/IHintButton_HasAnimation.h"
#include "gameplay/Satellites/GC_Satellite.h"
#include "progression/Sales/SaleEvents.h"
#include "screens/Widgets/ShineAnimation.h"

namespace game {

/// The hint shop's button: a discount tag while the timed sale runs, and the nudges, shine and
/// burst of the power-up buttons.
class HintShop : public GC_Satellite, public IHintButton_HasAnimation {
 public:
  engine::Handle<engine::Animator> myAnim;
  /// The burst: an animator whose state "Play" plays it.
  engine::Handle<engine::Animator> myParticles;
  ShineAnimation shineAnim;
  engine::Handle<engine::Object> DTO_GO;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  bool CanAnimate() override { return true; }
  void Animate() override;

  void Check();
  void PLAY_SHINE();
  void FIRE_PARTICLES();

  /// Sweeps the shine once; without an image, calls back at once.
  static engine::Task _shineAnim(ShineAnimation anim, std::function<void()> callback);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void saleStarted_Listener(const GEvent_IAPS_SaleStarted&) { Check(); }
  void saleOver_Listener(const GEvent_IAPS_SaleIsOver&) { Check(); }
};

/// How many discounted hints are left, as "x2"; hidden at none.
class HintDiscountDisplay : public GC_Satellite {
 public:
  engine::Handle<engine::Object> Panel;
  engine::Handle<engine::Text> text;

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void UpdatePanel();

  void ListFields(engine::FieldList& list) override;

 private:
  void OnHintLaunched(const GEvent_Game_HintLaunched&) { UpdatePanel(); }
};

}  // namespace game
